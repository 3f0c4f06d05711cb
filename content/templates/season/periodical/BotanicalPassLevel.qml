import Orvale

// A step's number in a round badge, and a small bar that fills towards the next step.
Node {
    script: "PeriodicalEventPassLevelIconView"
    width: 224
    height: 128

    Sprite { id: lock; anchors.horizontalCenter: parent.horizontalCenter; width: 92; height: 99; sprite: "ui_round_grey" }
    Sprite { id: unlocked; anchors.horizontalCenter: parent.horizontalCenter; width: 92; height: 99; sprite: "ui_round_green"; active: false }
    Sprite {
        id: current
        anchors.horizontalCenter: parent.horizontalCenter; y: -8
        width: 108; height: 116; sprite: "ui_round_gold"; active: false
    }
    Sprite { id: zero; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 60; height: 60; sprite: "ui_star"; active: false }
    OutlinedText { id: stepText; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 92; height: 60; size: 44; wrap: false }
    ProgressBar { id: bar; x: parent.width / 2 + 40; y: 36; width: 172; height: 28; tone: "gold"; interactable: false; order: -1 }
}
