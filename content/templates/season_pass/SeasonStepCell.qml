import Orvale

// One step of the season pass: the free reward, the step's badge on the rail, the golden ticket's reward.
Node {
    id: cell

    property bool grand: false

    script: "SeasonStepCellBaseView"
    width: 880
    height: 208

    Node {
        id: stepBG
        script: "SeasonStepBGView"
        anchors.fill: parent

        Sprite { id: goBGUnlocked; anchors.fill: parent; anchors.margins: 6; sprite: "ui_card_cream" }
        Sprite { id: goBGLocked; anchors.fill: parent; anchors.margins: 6; sprite: "ui_card_grey"; color: "#d8ffffff" }
    }
    // The rail that runs through the badges from one step to the next.
    Sprite { x: parent.width / 2 - 9; y: -14; width: 18; height: parent.height + 28; sprite: "ui_pill"; color: "#c89a62" }
    SeasonStepReward { id: rewardFree; x: 24; anchors.verticalCenter: parent.verticalCenter }
    // A grand step's star peeks above its badge, behind it, and leaves its number clear.
    Sprite { active: cell.grand; anchors.horizontalCenter: parent.horizontalCenter; y: stepLevelIcon.y - height * 0.6; width: 84; height: 84; sprite: "ui_star" }
    SeasonStepLevelIcon { id: stepLevelIcon; anchors.centerIn: parent }
    SeasonStepReward { id: rewardVip; vipSide: true; x: parent.width - width - 24; anchors.verticalCenter: parent.verticalCenter }
}
