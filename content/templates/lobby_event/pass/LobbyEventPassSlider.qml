import Orvale

// The points within the step reached, toward the next one, with that step's badge.
Node {
    id: passSlider

    property string tone: "green"
    property color tint: Theme.teal
    property bool isCurrentLevel: false
    property alias textExp: bar.label
    property alias levelIcon: stepIcon

    script: "LobbyEventPassSliderView"
    width: 560
    height: 96

    ProgressBar { id: bar; x: 70; y: 24; width: parent.width - 70; height: 52; tone: passSlider.tone }
    LobbyEventPassLevelIcon { id: stepIcon; tint: passSlider.tint; tone: passSlider.tone; x: 0; y: 0; width: 96; height: 96 }
}
