import Orvale

// The reward at the end of one line of the card: locked, ready to claim, or claimed.
Node {
    id: reward

    script: "GuildBingoRewardItemView"
    property bool big: false
    // How much the count grows back as the card shrinks.
    property real figures: 1
    property var goBgLockedList: [lockedBg, locked]
    width: 120; height: 120

    Button {
        id: button
        anchors.fill: parent
        active: !reward.big
    }
    Button {
        id: buttonBig
        anchors.fill: parent
        active: reward.big
    }
    Sprite { id: lockedBg; anchors.fill: parent; sprite: "ui_round_grey"; enabled: false }
    Sprite { id: goBgGet; anchors.fill: parent; sprite: "ui_round_gold"; active: false; enabled: false }
    Sprite { id: goBgEarned; anchors.fill: parent; sprite: "ui_round_green"; active: false; enabled: false }
    Sprite { id: iconItem; anchors.centerIn: parent; width: parent.width * 0.7; height: width; enabled: false }
    OutlinedText { id: textCount; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -6 * reward.figures } height: 40 * reward.figures; size: 30 * reward.figures; wrap: false }
    Sprite { id: locked; x: parent.width - 40; y: -6; width: 44; height: 44; sprite: "ui_lock"; enabled: false }
    Sprite { id: goComplete; anchors.centerIn: parent; width: 64; height: 64; sprite: "ui_check"; active: false; enabled: false }
    RedDot { id: goEarnable; anchors.right: parent.right; anchors.top: parent.top; active: false }
    Sprite { id: particleClear; anchors.centerIn: parent; width: 170; height: 170; sprite: "bingo_cell_burst"; active: false; enabled: false }
    Sprite { id: particleBingoHorizontal; anchors.right: parent.left; anchors.verticalCenter: parent.verticalCenter; width: 620; height: 40; sprite: "ui_bar_gold"; active: false; enabled: false }
    Sprite { id: particleBingoVertical; anchors.bottom: parent.top; anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 620; sprite: "ui_bar_gold"; active: false; enabled: false }
}
