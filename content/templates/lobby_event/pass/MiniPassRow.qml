import Orvale

// One step of the mini pass: its number, which lights once reached, over its free and VIP rewards.
Card {
    id: row

    property int index
    property color reachedColour: "#3f8f3a"

    name: "miniStep" + index
    script: "MiniPassItemView"
    tone: "cream"
    width: 156
    height: 360

    OutlinedText {
        script: "PassStepEffectText"
        property int currentStep: row.index + 1
        property color colBeforeStep: "#9c9288"
        property color colCurrentStep: row.reachedColour
        property color colAfterStep: row.reachedColour
        anchors.horizontalCenter: parent.horizontalCenter; y: 6
        width: parent.width; height: 50; size: 38; wrap: false
        text: row.index + 1
    }
    MiniPassReward { id: miniPassReward; anchors.horizontalCenter: parent.horizontalCenter; y: 58 }
    MiniPassReward { id: miniPassRewardVip; vipSide: true; anchors.horizontalCenter: parent.horizontalCenter; y: 208 }
}
