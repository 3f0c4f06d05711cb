import Orvale

// One reward of a pass step, free or gold. A tap claims it, or explains why it cannot be claimed yet.
Node {
    id: reward

    property bool vip
    property bool claimable

    script: "PeriodicalEventPassRewardView"
    width: 224
    height: 184

    Button {
        id: accept
        anchors.fill: parent
        pressScale: 0.94

        Card { anchors.fill: parent; tone: reward.claimable ? "green" : reward.vip ? "gold" : "cream" }
        Sprite {
            id: fx
            anchors.fill: parent; anchors.margins: -10
            sprite: "ui_card_green"; color: "#88ffffff"
            active: false
        }
        RewardIcon { id: icon; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; width: 124 }
    }
    Sprite { id: vipMark; anchors.horizontalCenter: parent.horizontalCenter; y: -22; width: 52; height: 52; sprite: "Icon_crown"; active: false }
    Pill {
        id: freeMark
        // Grows to the right only, clear of the info mark at its left.
        x: (parent.width - 92) / 2; y: -16; width: 92 * freeText.lift; height: 44
        color: "#8a6a45"
        Label { id: freeText; anchors.fill: parent; anchors.margins: 2; term: "UIBotanicalPass_Free"; size: 30; color: "white"; align: "center"; wrap: false }
    }
    Sprite { id: received; x: parent.width - 74; y: parent.height - 74; width: 68; height: 68; sprite: "ui_check"; active: false }
    // At the top corner, clear of the amount at the foot; a locked reward is never claimable, so the two never meet.
    Sprite { id: lock; x: parent.width - 46; y: -12; width: 56; height: 56; sprite: "ui_lock"; active: false }
    Sprite { id: claimable; x: parent.width - 44; y: -8; width: 52; height: 52; sprite: "ui_dot"; active: false }
    IconButton { id: info; x: -14; y: -14; width: 60; tone: "blue"; icon: "sign_info" }
}
