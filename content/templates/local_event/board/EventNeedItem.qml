import Orvale

// One thing a lemon-grove customer asks for, ticked while the board holds enough of it.
Node {
    property var goComplete: [tick]

    script: "EventNeedItemView"
    width: 102
    height: 104

    Sprite { anchors.fill: parent; anchors.margins: 3; sprite: "ui_disc"; color: "#e6fff6dc" }
    Sprite { id: imageIcon; x: 3; y: -2; width: 96; height: 96 }
    Label { id: count; x: parent.width - width - 8; y: 72; size: 25; color: "#503124" }
    Sprite { id: tick; x: 62; y: 62; width: 40; height: 40; sprite: "sign_tick"; active: false }
    Button {
        id: buttonInfo
        x: 66; y: 0; width: 36; height: 36

        Sprite { anchors.fill: parent; sprite: "sign_info" }
    }
}
