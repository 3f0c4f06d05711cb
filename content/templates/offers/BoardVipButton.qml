import Orvale

// Stands among the item panel's actions.
Button {
    name: "boardVipButton"
    script: "BoardVIPButton"
    width: 150
    height: 128
    active: false

    Sprite { anchors.fill: parent; sprite: "ui_button_gold"; borderScale: 0.8 }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: 60; height: 60; sprite: "Icon_crown" }
    OutlinedText { id: caption; x: 8; y: 48; width: parent.width - 16; height: 62; size: 24; minSize: 24; tone: "gold" }
}
