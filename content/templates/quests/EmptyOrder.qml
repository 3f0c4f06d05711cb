import Orvale

// A place at the counter that nobody has taken yet.
Node {
    width: 231
    height: 250

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 140; sprite: "order_bell"; opacity: 0.85 }
}
