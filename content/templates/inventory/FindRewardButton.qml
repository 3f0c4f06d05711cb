import Orvale

// Leads to the next reward that waits in the handbook.
Node {
    readonly property var rewardCount: dot.label
    readonly property bool shown: findReward.active

    script: "FindRewardButton"
    width: 300
    height: 104

    PushButton {
        id: findReward
        anchors.fill: parent
        tone: "gold"
        term: "Handbook_FindReward"

        RedDot { id: dot; x: parent.width - 44; y: -16; width: 62 }
    }
}
