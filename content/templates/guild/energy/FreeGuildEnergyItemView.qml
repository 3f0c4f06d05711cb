import Orvale

// One help that waits: the member who gave it and the energy it brings.
Node {
    id: cell

    script: "FreeGuildEnergyItemView"
    width: 360; height: 330

    Card { anchors.fill: parent }
    Node {
        id: memberMark
        anchors.horizontalCenter: parent.horizontalCenter; y: 18
        width: 110; height: 110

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
    BodyText { id: name; x: 12; y: 140; width: parent.width - 24; height: 46; wrap: false; minSize: 24 }
    HBox {
        anchors.horizontalCenter: parent.horizontalCenter; y: 186
        spacing: 4
        Sprite { id: energyIcon; width: 50; height: 50; sprite: "icon_energy" }
        OutlinedText { width: 70; height: 50; size: 34; wrap: false; text: "10" }
    }
    PrimaryButton { id: claim; anchors.horizontalCenter: parent.horizontalCenter; y: 240; width: 250; height: 78; term: "UIGuildEnergy_Claim" }
}
