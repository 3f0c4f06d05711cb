import Orvale

// Dims and blocks what lies behind a popup, out to the screen's edges when the popup keeps clear of a notch.
Node {
    anchors.fill: parent
    anchors.margins: -400
    raycast: true

    Rectangle { anchors.fill: parent; color: Theme.shade }
}
