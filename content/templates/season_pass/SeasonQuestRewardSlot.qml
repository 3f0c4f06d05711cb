import Orvale

// One reward of a season quest: coins, season experience or an item.
Node {
    id: slot

    property int type: 0

    script: "SeasonQuestScrollerCellItemRewardViewItemView"
    width: 120
    height: 120

    Sprite {
        id: icon
        anchors.centerIn: parent; anchors.verticalCenterOffset: -10
        width: 86; height: 86
        sprite: slot.type === 0 ? "icon_coin" : slot.type === 1 ? "icon_season_xp" : ""
    }
    OutlinedText { id: value; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; size: 34; wrap: false }
}
