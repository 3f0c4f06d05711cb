import Orvale

// A member's picture in the chat, with the level and the role beside it.
Node {
    id: portrait

    readonly property alias picture: portraitImage
    readonly property alias levelBadge: level
    readonly property alias levelText: levelLabel
    readonly property alias leader: leaderBadge
    readonly property alias subLeader: subLeaderBadge

    width: 140; height: 140

    Sprite { anchors.fill: parent; sprite: "ui_round_wood" }
    Sprite { id: portraitImage; anchors.fill: parent; anchors.margins: 10; sprite: "yonghu_tupian_1" }
    Pill {
        id: level
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 }
        width: 96; height: 44
        color: "#d9328f86"
        active: false

        Label { id: levelLabel; anchors.centerIn: parent; width: 80; size: 28; color: "white"; wrap: false }
    }
    Sprite { id: leaderBadge; x: -14; y: -18; width: 64; height: 64; sprite: "Icon_crown"; active: false }
    Sprite { id: subLeaderBadge; x: -14; y: -18; width: 58; height: 58; sprite: "ui_star"; active: false }
}
