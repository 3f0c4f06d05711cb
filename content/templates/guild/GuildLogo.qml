import Orvale

// A guild's emblem on its coloured badge.
Node {
    id: logo

    readonly property alias badge: logoBadge
    readonly property alias picture: logoPicture

    width: 160; height: 160

    Sprite { id: logoBadge; anchors.fill: parent; sprite: "ui_badges_pale_blue" }
    Sprite { id: logoPicture; anchors.centerIn: parent; width: parent.width * 0.62; height: parent.height * 0.62; sprite: "icon_Logo_01" }
}
