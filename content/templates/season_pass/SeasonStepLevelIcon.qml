import Orvale

// A step's number on its badge, on the ladder's rail.
Node {
    id: badge

    property var goZeros: [zeroStar]
    property var textSteps: [stepText]

    script: "SeasonStepLevelIconView"
    width: 132
    height: 132

    Sprite { id: goCurrentStep; anchors.centerIn: parent; width: parent.width * 1.45; height: width; sprite: "fx_glow"; color: "#ffe9a0" }
    Sprite { id: goAfterUnlock; anchors.fill: parent; sprite: "ui_disc"; color: Theme.teal }
    Sprite { id: goLock; anchors.fill: parent; sprite: "ui_disc"; color: "#9c9288" }
    Sprite { id: zeroStar; anchors.centerIn: parent; width: parent.width * 0.66; height: width; sprite: "ui_star" }
    OutlinedText { id: stepText; anchors.centerIn: parent; size: parent.height * 0.44; tone: "teal"; wrap: false }
}
