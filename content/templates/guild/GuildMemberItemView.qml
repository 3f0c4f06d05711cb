import Orvale

// One member: rank, picture, name, level and helps; a leader's tap opens the actions on the row.
Node {
    id: row

    script: "GuildMemberItemView"
    height: 170

    Card { id: goBgOther; anchors.fill: parent; anchors.bottomMargin: 10 }
    Card { id: goBgMy; anchors.fill: parent; anchors.bottomMargin: 10; tone: "green"; active: false }
    Button { id: btn_Select; anchors.fill: parent; anchors.bottomMargin: 10; pressScale: 0.98 }

    Node {
        x: 18; y: 30; width: 100; height: 100
        Sprite { id: goRank1; anchors.fill: parent; sprite: "ui_round_gold"; OutlinedText { anchors.centerIn: parent; text: "1"; tone: "gold"; size: 44 } active: false }
        Sprite { id: goRank2; anchors.fill: parent; sprite: "ui_round_grey"; OutlinedText { anchors.centerIn: parent; text: "2"; tone: "grey"; size: 44 } active: false }
        Sprite { id: goRank3; anchors.fill: parent; sprite: "ui_round_wood"; OutlinedText { anchors.centerIn: parent; text: "3"; tone: "wood"; size: 44 } active: false }
        HeadingText { id: txtRankNormal; anchors.fill: parent; wrap: false; active: false }
    }
    GuildChatPortrait { id: portrait; x: 136; y: 10; width: 140; height: 140 }
    Label { id: txtName; x: 300; y: 26; width: row.width - 600; height: 54; size: 36; bold: true; color: Theme.ink; wrap: false; align: "left" }
    HBox {
        x: 300; y: 92
        spacing: 8
        Sprite { width: 44; height: 44; sprite: "hud_level" }
        Label { id: txtLevel; width: 90; height: 44; size: 30; color: Theme.ink; wrap: false; align: "left" }
        Sprite { width: 44; height: 44; sprite: "icon_energy" }
        Label { id: txtHelp; width: 90; height: 44; size: 30; color: Theme.ink; wrap: false; align: "left" }
    }
    HBox {
        id: goEdit
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter; verticalCenterOffset: -5 }
        spacing: 10
        active: false

        PrimaryButton { id: btn_SubLeader; width: 190; height: 96; term: "UIGuild_Appoint"; textSize: 28 }
        SecondaryButton { id: btn_SubLeaderCancle; width: 190; height: 96; term: "UIGuild_AppointCancel"; textSize: 28 }
        SecondaryButton { id: btn_Ban; width: 150; height: 96; tone: "red"; term: "UIGuild_Remove"; textSize: 28 }
    }
    DangerButton { id: buttonleave; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 300; height: 110; term: "UIGuild_LeaveBtn"; active: false }

    readonly property Item profileImage: portrait.picture
    readonly property Item goLeader: portrait.leader
    readonly property Item goSubLeader: portrait.subLeader
}
