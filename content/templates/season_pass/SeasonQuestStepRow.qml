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
    HeadingText { x: 30; y: 16; width: parent.width - 410; term: "UISeasonQuest_NextStep"; align: "left"; wrap: false }
    // Under the heading, with room for the badge that each need wears over its corner.
    HBox {
        x: 30; y: 80
        spacing: 12

        QuestNeed { id: needA; width: 130 }
        QuestNeed { id: needB; width: 130 }
    }
    SeasonExpBar { id: slider; x: parent.width - 370; y: 96; width: 330 }
    PrimaryButton { id: buttonGo; name: "toStep"; x: parent.width - width - 40; y: parent.height - height - 26; width: 280; height: 100; term: "UISeasonQuest_Go" }
}
