import Orvale

// A tab on the item panel's upper edge.
Button {
    name: "boardVipButton"
    script: "BoardVIPButton"
    width: 380
    height: 48
    active: false

    Sprite { anchors.fill: parent; sprite: "ui_button_gold"; borderScale: 0.4 }
    Sprite { x: 6; y: -8; width: 54; height: 54; sprite: "Icon_crown" }
    OutlinedText { id: caption; x: 62; y: 2; width: parent.width - 76; height: 38; size: 26; tone: "gold"; wrap: false }
}
