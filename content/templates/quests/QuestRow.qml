import Orvale

Node {
    script: "QuestGroupItemCellItemView"
    height: 272

    Card { anchors.fill: parent; anchors.bottomMargin: 10 }
    BodyText { id: title; script: "QuestTitleText"; x: 28; y: 8; width: parent.width - 56; height: 50; align: "left"; wrap: false }
    CaptionText { id: dec; script: "QuestDescText"; x: 28; y: 52; width: parent.width - 56; height: 40; size: 28; align: "left"; wrap: false }
    HBox {
        id: listItem
        x: 28; y: 102
        spacing: 20

        Repeater { model: 3; QuestNeed { width: 120 } }
    }
    LobbyEventBadges { name: "questEventPoints"; lobbyEventEarnType: "QuestComplete"; x: parent.width - 430; y: 150 }
    PrimaryButton { id: buttonView; x: buttonFind.x; y: buttonFind.y; width: 240; height: 112; term: "Quest_Go" }
    SecondaryButton { id: buttonFind; x: parent.width - 264; y: 120; width: 240; height: 112; term: "Quest_Find" }
}
