import Orvale

// What an offer would cost without its discount. The stroke crosses the price's text, wherever the box aligns it.
CaptionText {
    id: price

    readonly property real textWidth: Math.min(width, implicitWidth)

    size: 32

    Rectangle {
        x: (price.align === "left" ? 0 : price.align === "right" ? price.width - price.textWidth : (price.width - price.textWidth) / 2) - 6
        y: parent.height / 2; width: price.textWidth + 12; height: 3; rotation: -7; color: Theme.red; antialiasing: true
    }
}
