import Orvale

// One reward of a pass step: the free one on the left, the VIP pass's on the right. A tap elsewhere than its claim
// button shakes it; a locked VIP reward then offers the pass.
Button {
    id: reward

    property bool vipSide: false
    property bool fixed: false
    property string tone: "green"
    // Scales the icon boxes (150 an item, 300 coins and diamonds, 330 a decoration) to the row.
    property real sizeScale: 0.62
    // What a side without a reward shows: the VIP side of the first step is the VIP pass itself.
    property string ticket: ""
    property string emptyIcon: vipSide ? ticket : ""
    property var goVip: [vipMark]
    property var goFree: [freeMark]
    property var textCount: [countText]

    name: vipSide ? "vipReward" : "freeReward"
    script: "LobbyEventPassRewardView"
    width: 300
    height: 184
    pressScale: 1

    // A side with nothing to show draws no card, so that the step reads as the start of the pass rather than as a
    // reward that failed to show.
    Card { name: "rewardCard"; anchors.fill: parent; tone: reward.vipSide ? "gold" : "cream"; active: imageIcon.active }
    Node {
        id: parentIcon
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -14
        width: 93; height: 93

        // The ticket of an empty VIP side is drawn at an item's size.
        Sprite { id: imageIcon; anchors.centerIn: parent; width: sprite === reward.emptyIcon ? 130 : Math.min(parent.width, 150); height: sprite === reward.emptyIcon ? 130 : Math.min(parent.height, 150) }
    }
    OutlinedText { id: countText; visible: !buttonAccept.active; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.rightMargin: 18; anchors.bottomMargin: 10; size: 38; align: "right"; wrap: false }
    Sprite { id: vipMark; x: 8; y: 6; width: 58; height: 58; sprite: "Icon_crown"; opacity: imageIcon.active ? 1 : 0 }
    Sprite { id: freeMark; x: 10; y: 8; width: 48; height: 48; sprite: "ui_star"; opacity: imageIcon.active ? 1 : 0 }
    Node {
        id: goAlreadyReward
        anchors.fill: parent

        Sprite { anchors.fill: parent; sprite: "ui_card_grey"; color: "#99ffffff" }
        Sprite { anchors.centerIn: parent; width: 96; height: 96; sprite: "ui_check" }
    }
    Sprite { id: goLock; x: parent.width - width - 6; y: 6; width: 56; height: 56; sprite: "ui_lock" }
    PushButton {
        id: buttonAccept
        name: "claim"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 }
        width: 210; height: 96
        tone: reward.tone
        term: "LobbyEventPass_Claim"
    }
}
