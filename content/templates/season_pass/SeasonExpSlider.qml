import Orvale

// The season's experience toward its next step, with that step's badge.
Node {
    id: expSlider

    property alias slider: bar
    property alias textExp: bar.label

    script: "SeasonExpSliderView"
    width: 560
    height: 96

    ProgressBar { id: bar; x: 70; y: 24; width: parent.width - 70; height: 52; tone: "purple" }
    SeasonStepLevelIcon { id: stepIcon; x: 0; y: 0; width: 96; height: 96 }
}
