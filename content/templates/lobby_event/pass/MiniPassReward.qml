import Orvale

// One reward of a mini pass step: a tap claims it, or shakes it and says what it waits for.
Button {
    id: reward

    property bool vipSide: false
    property var goVip: [vipMark]
    property var goFree: []

    name: vipSide ? "miniVipReward" : "miniFreeReward"
    script: "MiniPassRewardView"
    width: 140
    height: 140
    pressScale: 0.94

    Card { anchors.fill: parent; tone: reward.vipSide ? "gold" : "cream" }
    RewardIcon { id: uiImageIcon; anchors.centerIn: parent; width: 104; label.size: 30 }
    Sprite { id: vipMark; x: 2; y: 2; width: 40; height: 40; sprite: "Icon_crown" }
    Sprite { id: goCanReceive; x: parent.width - 40; y: -8; width: 44; height: 44; sprite: "ui_dot" }
    Node {
        id: goAlreadyReward
        anchors.fill: parent
        Sprite { anchors.fill: parent; sprite: "ui_card_grey"; color: "#99ffffff" }
        Sprite { anchors.centerIn: parent; width: 72; height: 72; sprite: "ui_check" }
    }
    // Across from the crown, clear of the amount beneath the picture.
    Sprite { id: goLock; x: parent.width - 44; y: 2; width: 40; height: 40; sprite: "ui_lock" }
    property Item buttonAccept: reward
}
