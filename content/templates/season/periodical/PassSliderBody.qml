import Orvale

// The weekly pass's slider that pops up at the top when pass experience is earned. The seasons differ by look.
Node {
    id: passSlider

    property string barTone: "green"
    property string passIcon: "hud_plant_pass"

    script: "LoadingSlider_PeriodicalEventPass"
    width: 760
    height: 210
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: Theme.topHudHeight + 10
    // It only shows the gain: a tap where it stands goes to what lies under it, as the orders' next Give.
    enabled: false

    Node {
        id: panel
        anchors.fill: parent

        Panel { anchors.fill: parent }
        Label { id: title; x: 150; y: 20; width: 440; height: 44; size: 34; color: Theme.ink; align: "left"; wrap: false }
        Node {
            id: effectTarget
            x: 70; y: 105
            Sprite { x: -60; y: -60; width: 120; height: 120; sprite: passSlider.passIcon }
            OutlinedText { id: txtLevelCurrent; x: -40; y: 20; width: 80; size: 40; tone: "purple"; wrap: false }
        }
        ProgressBar { id: slider; x: 150; y: 80; width: 440; height: 56; tone: passSlider.barTone }
        Label { id: textRate; x: 150; y: 140; width: 440; height: 40; size: 30; color: Theme.ink; wrap: false }
        OutlinedText { id: gainText; x: 440; y: 18; width: 150; size: 40; tone: "green"; align: "right"; wrap: false }
        RewardIcon { id: uiImageReward; x: 620; y: 55; width: 110; height: 110 }
    }
    Sprite { id: effectObject; width: 90; height: 90; sprite: passSlider.passIcon; active: false }
}
