import Orvale

// One step of the mini pass: its marker, which lights and grows once reached, over its free and VIP rewards.
Card {
    id: row

    property int index
    property color reachedColour: "#3f8f3a"

    name: "miniStep" + index
    script: "MiniPassItemView"
    tone: "cream"
    width: 156
    height: 360

    // The step just reached stands out; the ones still to come wait a size smaller.
    Node {
        id: stepMarker
        script: "ScalerPassStepEffectView"
        property int currentStep: row.index + 1
        property real valueAfterScaler: 1
        property real valueCurrentScaler: 1.2
        property real valueBeforeScaler: 0.8
        // Its number keeps to a size that reads, however small the step waits.
        readonly property real fitScale: scale
        anchors.horizontalCenter: parent.horizontalCenter; y: 2
        width: 54; height: 54

        Node {
            id: currentLook
            anchors.fill: parent
            Sprite { anchors.centerIn: parent; width: 104; height: 104; sprite: "fx_glow"; color: "#ffd34d" }
            Sprite { anchors.fill: parent; sprite: "ui_disc"; color: row.reachedColour }
        }
        Sprite { id: pastLook; anchors.fill: parent; sprite: "ui_disc"; color: row.reachedColour }
        Sprite { id: comingLook; anchors.fill: parent; sprite: "ui_disc"; color: "#cfc5b9" }
        OutlinedText {
            script: "PassStepEffectText"
            property int currentStep: row.index + 1
            property Item goAfterStep: comingLook
            property Item goCurrentStep: currentLook
            property Item goBeforeStep: pastLook
            property color colBeforeStep: "#fbf7f1"
            property color colCurrentStep: "#ffe27a"
            property color colAfterStep: "white"
            anchors.centerIn: parent
            width: parent.width; height: parent.height; size: 38; wrap: false
            text: row.index + 1
        }
    }
    MiniPassReward { id: miniPassReward; anchors.horizontalCenter: parent.horizontalCenter; y: 62 }
    MiniPassReward { id: miniPassRewardVip; vipSide: true; anchors.horizontalCenter: parent.horizontalCenter; y: 210 }
}
