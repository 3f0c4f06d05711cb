import Orvale

// The season quests' button, in the city and on the season's board, with how many can be handed in.
HudButton {
    name: "seasonQuestButton"
    script: "QuestSeasonButton"
    icon: "quest_list"
    term: "UISeasonQuest_Button"

    Node {
        property alias text: countDot.label

        script: "QuestSeasonNoticeCompleteCountView"
        x: parent.width - 46; y: -8

        RedDot { id: countDot }
    }
}
