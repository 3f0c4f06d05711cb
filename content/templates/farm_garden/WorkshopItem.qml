import Orvale

// One item that a workshop asks for. A tick shows while the board holds one; a tap opens its handbook page.
Button {
    id: buttonInfo

    property var goComplete: [tick]

    script: "FarmFactoryItemView"
    width: 76; height: 76

    Sprite { id: imageIcon; anchors.fill: parent }
    Sprite { id: tick; x: 40; y: 40; width: 40; height: 40; sprite: "ui_check"; active: false }
}
