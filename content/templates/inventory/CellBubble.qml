import Orvale

// A speech bubble whose tail points down at its own position.
Node {
    id: bubble

    default property alias content: bubbleBody.data
    property real offCentre: 0
    property real bodyWidth: 520
    property real bodyHeight: 220

    active: false

    Sprite {
        id: bubbleBody
        x: -width / 2 - Math.sign(bubble.offCentre) * Math.max(0, Math.abs(bubble.offCentre) + width / 2 - 460)
        y: -height - 6
        width: bubble.bodyWidth
        height: bubble.bodyHeight
        sprite: "ui_bubble"
        raycast: true
    }
    Sprite { x: -width / 2; y: -18; sprite: "ui_bubble_tail" }
}
