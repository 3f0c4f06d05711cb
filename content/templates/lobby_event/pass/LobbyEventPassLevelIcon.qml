import Orvale

// A step's number on its badge: the step reached glows, a star stands for step 0, and past the last step "MAX".
Node {
    id: badge

    property color tint: Theme.teal
    property string tone: "teal"
    property var goZeros: [zeroStar]
    property var textSteps: [stepText]

    script: "LobbyEventPassLevelIconVIew"
    width: 132
    height: 132

    Sprite { id: goCurrentStep; anchors.centerIn: parent; width: parent.width * 1.45; height: width; sprite: "fx_glow"; color: "#ffe9a0" }
    Sprite { id: goAfterUnlock; anchors.fill: parent; sprite: "ui_disc"; color: badge.tint }
    Sprite { id: goLock; anchors.fill: parent; sprite: "ui_disc"; color: "#9c9288" }
    Sprite { id: zeroStar; anchors.centerIn: parent; width: parent.width * 0.66; height: width; sprite: "ui_star" }
    OutlinedText { id: stepText; anchors.centerIn: parent; size: parent.height * 0.42; tone: badge.tone; wrap: false }
}
