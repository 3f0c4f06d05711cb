import Orvale

// Season experience toward one step, with that step's number at its end; a tick once it is reached.
Node {
    id: expBar

    property var textGoalSteps: [goalText]
    property alias textExp: slider.label

    script: "SeasonQuestStepSeasonExpSliderView"
    width: 360
    height: 64

    Node {
        id: bar
        anchors.fill: parent

        ProgressBar { id: slider; x: 0; y: 8; width: parent.width - 40; height: 48; tone: "purple" }
        Sprite {
            x: parent.width - 64; y: 0; width: 64; height: 64; sprite: "ui_disc"; color: Theme.teal

            OutlinedText { id: goalText; anchors.centerIn: parent; size: 32; tone: "teal"; wrap: false }
        }
    }
    Sprite { id: goComplete; y: 6; width: 52; height: 52; sprite: "ui_check" }
    CaptionText { id: textComplete; x: 60; y: 14; width: parent.width - 60; align: "left"; term: "UISeasonStep_LevelReached" }
}
