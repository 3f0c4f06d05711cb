import Orvale

// The season at the top of the quest list: what it is, the time left, and the way to its board.
Node {
    script: "OpenSeasonScrollerCellItemView"
    width: 900
    height: 210

    Card { anchors.fill: parent; tone: "gold" }
    Sprite { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 150; height: 150; sprite: "hud_season" }
    HeadingText { x: 190; y: 30; width: buttonSeason.x - x - 16; height: 70; term: "UISeasonQuest_ListTitle"; align: "left"; wrap: false }
    SeasonTimer { x: 190; y: 110; width: 260 }
    PrimaryButton { id: buttonSeason; name: "toSeasonBoard"; x: parent.width - width - 24; anchors.verticalCenter: parent.verticalCenter; width: 280; height: 110; term: "UISeasonQuest_ToBoard" }
}
