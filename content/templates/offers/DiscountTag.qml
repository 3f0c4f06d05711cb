import Orvale

// A burst with a percentage (`label`), pinned to the corner of an offer.
Sprite {
    readonly property alias label: percentage

    sprite: "offer_burst"
    width: 108
    height: width
    rotation: 10

    OutlinedText { id: percentage; anchors.fill: parent; anchors.margins: 14; size: 30; tone: "red"; wrap: false }
}
