import Orvale

// Dims and blocks what lies behind a popup, out to the screen's edges when the popup keeps clear of a notch, and
// across a wide window from the upright middle where the popup stands.
Node {
    anchors.fill: parent
    anchors.margins: -400
    anchors.leftMargin: -1200
    anchors.rightMargin: -1200
    raycast: true

    Rectangle { anchors.fill: parent; color: Theme.shade }
}
