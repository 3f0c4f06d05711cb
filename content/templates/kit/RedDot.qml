import Orvale

// Says "something here"; `label` may hold a count.
Sprite {
    property alias text: dotLabel.text
    readonly property alias label: dotLabel

    sprite: "ui_dot"
    width: 52
    height: width

    OutlinedText { id: dotLabel; anchors.fill: parent; anchors.margins: 6; size: 30; outline: 2; tone: "red"; wrap: false }
}
