import Orvale

// The speaker's name, on the frame of the dialogue's box.
Sprite {
    property Item talker
    readonly property alias label: plateLabel

    x: talker.x + (talker.width - width) / 2
    y: talker.box.y - 34
    width: 380; height: 88
    sprite: "ui_button_teal"; borderScale: 0.7
    active: false

    OutlinedText { id: plateLabel; name: "speaker"; anchors { fill: parent; margins: 16; topMargin: 6 } size: 42; tone: "teal"; wrap: false }
}
