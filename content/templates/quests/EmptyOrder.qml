import Orvale

// A place at the counter that nobody has taken yet.
Button {
    script: "EmptyOrderPlace"
    width: 231
    height: 250
    pressScale: 1

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 140; sprite: "order_bell"; opacity: 0.85 }
}
