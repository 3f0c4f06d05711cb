import Orvale

// A place at the counter that nobody has taken yet. Its bell answers a tap.
Node {
    width: 231
    height: 250

    Button {
        id: bell
        script: "EmptyOrderPlace"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140; width: 100; height: 86
        pressScale: 1

        Sprite { anchors.fill: parent; sprite: "order_bell"; opacity: 0.85 }
    }
}
