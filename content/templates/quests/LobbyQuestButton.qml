import Orvale

LobbyButton {
    readonly property var vipMark: marks.vipMark

    name: "questButton"
    script: "QuestButton"
    injectId: "RectTransformQuestButton"
    icon: "quest_list"
    term: "Quest_ListTitle"

    QuestButtonMarks { id: marks }
}
