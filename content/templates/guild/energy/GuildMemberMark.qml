import Orvale

// A member's picture with the level badge below it and the role crown on its corner.
Node {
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
