import Orvale

// One reward's picture with its amount beneath, filled through RewardImage.
Node {
    readonly property alias image: rewardImage
    readonly property alias label: rewardAmount

    script: "RewardImage"
    width: 140
    height: width

    Sprite { id: rewardImage; anchors.fill: parent }
    OutlinedText {
        id: rewardAmount
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 }
        width: parent.width + 10
        size: Math.max(26, parent.width / 4)
        wrap: false
    }
}
