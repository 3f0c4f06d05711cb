import Orvale

// Another member asks the guild for energy: how many have helped, and the button that helps.
Node {
    id: cell

    script: "GuildChatReqEnergyItemView"
    height: 220

    Node {
        id: memberMark
        x: 16; y: 20
        width: 130; height: 130

        Sprite { anchors.fill: parent; sprite: "ui_dot"; color: "#e8dcc0" }
        Sprite { id: profile; anchors.fill: parent; anchors.margins: 6 }
        Node {
            id: levelBadge
            anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 30
            width: 76; height: 40
            Pill { anchors.fill: parent }
            OutlinedText { id: level; anchors.fill: parent; size: 26; wrap: false }
        }
        Sprite { id: leaderBadge; x: -14; y: -14; width: 56; height: 56; sprite: "guild_core_rank_leader"; active: false }
        Sprite { id: subLeaderBadge; x: -14; y: -14; width: 56; height: 56; sprite: "guild_core_rank_subleader"; active: false }
    }
    Card {
        x: 164; y: 10; width: cell.width - 180; height: 200

        BodyText { id: sender; x: 28; y: 14; width: parent.width - 330; height: 50; align: "left"; wrap: false; minSize: 24 }
        CaptionText { x: 28; y: 64; width: parent.width - 330; height: 40; align: "left"; wrap: false; term: "UIGuildEnergy_RequestLine" }
        ProgressBar {
            id: slider
            x: 28; y: 122; width: parent.width - 330; height: 52
            tone: "blue"
            interactable: false
            wholeNumbers: true
            maxValue: 5
            text: counter.text
        }
        Label { id: counter; active: false }
        Node {
            id: buttonArea
            x: parent.width - 282; y: 30; width: 256; height: 140

            PrimaryButton { id: help; anchors.fill: parent; icon: "icon_coin"; term: "UIGuildEnergy_Help" }
            SecondaryButton { id: helpDisabled; anchors.fill: parent; icon: "guild_core_help_hand"; term: "UIGuildEnergy_Helped"; active: false }
            Particles { id: particle; anchors.centerIn: parent; autoPlay: false; burst: 16; colors: ["#fff3b0", "#ffd24a", "#a8dcff"] }
        }
    }
}
