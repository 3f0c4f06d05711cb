import Orvale

// A burst with a percentage (`label`), pinned to the corner of an offer.
Sprite {
    readonly property alias label: percentage

    sprite: "offer_burst"
    width: 108
    height: width
    rotation: 10

    // The figure takes the burst's whole face, short of its points: "+150%" is as long as it gets.
    OutlinedText { id: percentage; anchors.fill: parent; anchors.margins: parent.width * 0.08; size: 30; tone: "red"; wrap: false }
}
