import Orvale

// A slider that shows progress, with an optional caption (`label`).
Slider {
    id: progressBar

    property string tone: "green"
    // The caption's least size: one drawn smaller with what holds it asks for more.
    property real leastLabel: 28
    property alias text: barLabel.text
    readonly property alias label: barLabel

    width: 600
    height: 48

    Sprite { anchors.fill: parent; sprite: "ui_track"; borderScale: height / 48 }
    Sprite {
        x: 4; y: 4
        width: height + (parent.width - 8 - height) * progressBar.ratio
        height: parent.height - 8
        active: progressBar.ratio > 0
        sprite: "ui_bar_" + progressBar.tone
        borderScale: height / 40
    }
    OutlinedText { id: barLabel; anchors.centerIn: parent; size: Math.max(progressBar.leastLabel, parent.height * 0.64) }
}
