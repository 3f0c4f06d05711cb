import Orvale

// One reward of a step: the free one on the left, the golden ticket's on the right.
Button {
    id: reward

    property bool vipSide: false
    property bool fixed: false
    // Scales the icon boxes of the Part's sizes (150 an item, 300 coins and diamonds, 330 a decoration) to the row.
    property real sizeScale: 0.62
    // What a side without a reward shows: on the golden side, the ticket.
    property string emptyIcon: vipSide ? "season_ticket" : ""
    property var goVip: [vipMark]
    property var goFree: [freeMark]
    property var textCount: [countText]

    name: vipSide ? "vipReward" : "freeReward"
    script: "SeasonStepRewardView"
    width: 300
    height: 184
    pressScale: 1

    Card { anchors.fill: parent; tone: reward.vipSide ? "gold" : "cream" }
    Node {
        id: parentIcon
        anchors.centerIn: parent
        // Up out of the way of the claim button, which stands under it.
        anchors.verticalCenterOffset: buttonAccept.active ? -34 : -14
        width: 93; height: 93

        Sprite { id: imageIcon; anchors.centerIn: parent; width: Math.min(parent.width, 150); height: Math.min(parent.height, 150) }
    }
    OutlinedText { id: countText; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.rightMargin: 18; anchors.bottomMargin: buttonAccept.active ? 86 : 10; size: 38; align: "right"; wrap: false }
    Sprite { id: vipMark; x: 8; y: 6; width: 58; height: 58; sprite: "Icon_crown" }
    Sprite { id: freeMark; x: 10; y: 8; width: 48; height: 48; sprite: "icon_season_xp" }
    Node {
        id: goAlreadyReward
        anchors.fill: parent

        Sprite { anchors.fill: parent; sprite: "ui_card_grey"; color: "#99ffffff" }
        Sprite { anchors.centerIn: parent; width: 96; height: 96; sprite: "ui_check" }
    }
    Sprite { id: goLock; x: parent.width - width - 6; y: 6; width: 56; height: 56; sprite: "ui_lock" }
    PrimaryButton {
        id: buttonAccept
        name: "claim"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
        width: 210; height: 80
        term: "UISeasonStep_Claim"
    }
}
