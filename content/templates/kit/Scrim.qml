import Orvale

// Dims and blocks what lies behind a popup.
Node {
    anchors.fill: parent
    raycast: true

    Rectangle { anchors.fill: parent; color: Theme.shade }
}
