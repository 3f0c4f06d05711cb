import Orvale

// The member a confirmation is about.
Card {
    id: card

    script: "GuildMemberInfoItemView"
    width: 760; height: 170

    Node {
        x: 18; y: 35; width: 100; height: 100
        Sprite { id: goRank1; anchors.fill: parent; sprite: "ui_round_gold"; OutlinedText { anchors.centerIn: parent; text: "1"; tone: "gold"; size: 44 } active: false }
        Sprite { id: goRank2; anchors.fill: parent; sprite: "ui_round_grey"; OutlinedText { anchors.centerIn: parent; text: "2"; tone: "grey"; size: 44 } active: false }
        Sprite { id: goRank3; anchors.fill: parent; sprite: "ui_round_wood"; OutlinedText { anchors.centerIn: parent; text: "3"; tone: "wood"; size: 44 } active: false }
        HeadingText { id: txtRankNormal; anchors.fill: parent; wrap: false; active: false }
    }
    GuildChatPortrait { id: portrait; x: 136; y: 15 }
    Label { id: txtName; x: 300; y: 30; width: 440; height: 54; size: 36; bold: true; color: Theme.ink; wrap: false; align: "left" }
    HBox {
        x: 300; y: 96
        spacing: 8
        Sprite { width: 44; height: 44; sprite: "hud_level" }
        Label { id: txtLevel; width: 90; height: 44; size: 30; color: Theme.ink; wrap: false; align: "left" }
        Sprite { width: 44; height: 44; sprite: "icon_energy" }
        Label { id: txtHelp; width: 90; height: 44; size: 30; color: Theme.ink; wrap: false; align: "left" }
    }
    readonly property Item profileImage: portrait.picture
    readonly property Item goLeader: portrait.leader
}
