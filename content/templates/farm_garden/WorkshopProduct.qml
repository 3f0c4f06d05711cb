import Orvale

// A product waiting in a workshop.
Node {
    property alias bag: bagSprite.sprite

    width: 96; height: 96
    pivot: Qt.point(0.5, 0)

    Sprite { id: bagSprite; anchors.fill: parent }
}
