import Orvale

// The player's own energy request, on the right: how many members have helped so far.
Node {
    id: cell

    script: "GuildChatEnergyItemView"
    height: 220

    Card {
        x: 16; y: 10; width: cell.width - 180; height: 200
        tone: "blue"

        BodyText { id: sender; x: 28; y: 14; width: parent.width - 56; height: 50; align: "left"; wrap: false; minSize: 24 }
        CaptionText { x: 28; y: 64; width: parent.width - 56; height: 40; align: "left"; wrap: false; term: "UIGuildEnergy_MyRequestLine" }
        ProgressBar {
            id: slider
            x: 28; y: 122; width: parent.width - 56; height: 52
            tone: "blue"
            interactable: false
            wholeNumbers: true
            maxValue: 5
            text: counter.text
        }
        Label { id: counter; active: false }
    }
    Node {
        id: memberMark
        x: cell.width - 146; y: 20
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
}
