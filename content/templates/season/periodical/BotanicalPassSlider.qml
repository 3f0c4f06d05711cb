import Orvale

// The weekly pass's experience: the step reached, the bar towards the next one, and the next step.
Node {
    script: "PeriodicalEventPassSliderView"
    width: 880
    height: 110

    ProgressBar { id: bar; x: 90; y: 31; width: parent.width - 180; height: 52; tone: "green"; interactable: false }
    OutlinedText { id: expText; x: 90; y: 31; width: parent.width - 180; height: 48; size: 32; wrap: false }
    Sprite { x: 0; y: 4; width: 96; height: 104; sprite: "ui_round_green" }
    OutlinedText { id: levelText; x: 0; y: 16; width: 96; height: 64; size: 46; tone: "green"; wrap: false }
    Sprite { x: parent.width - 96; y: 4; width: 96; height: 104; sprite: "ui_round_gold" }
    OutlinedText { id: nextLevelText; x: parent.width - 96; y: 16; width: 96; height: 64; size: 46; tone: "gold"; wrap: false }
}
