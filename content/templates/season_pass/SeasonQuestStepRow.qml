import Orvale

// The next step's delivery: the season level and the items it asks for, and the way to the pass.
Node {
    id: row

    property var needs: [needA, needB]

    script: "SeasonQuestStepScrollerCellItemView"
    width: 880
    height: 250

    Card { id: goIncomplete; anchors.fill: parent; anchors.margins: 8; tone: "gold" }
    Card { id: goComplete; anchors.fill: parent; anchors.margins: 8; tone: "green" }
    HeadingText { x: 30; y: 22; term: "UISeasonQuest_NextStep"; align: "left"; wrap: false }
    HBox {
        x: 30; y: 66
        spacing: 12

        QuestNeed { id: needA; width: 140 }
        QuestNeed { id: needB; width: 140 }
    }
    SeasonExpBar { id: slider; x: parent.width - 370; y: 96; width: 330 }
    PrimaryButton { id: buttonGo; name: "toStep"; x: parent.width - width - 40; y: parent.height - height - 26; width: 280; height: 100; term: "UISeasonQuest_Go" }
}
