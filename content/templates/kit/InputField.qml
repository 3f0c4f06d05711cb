import Orvale

TextField {
    width: 680
    height: 104
    size: Theme.bodySize
    color: Theme.ink
    padding: 30

    Well { anchors.fill: parent; z: -1 }
}
