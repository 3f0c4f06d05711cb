import Orvale

HudButton {
    readonly property var vipMark: marks.vipMark

    name: "boardQuestButton"
    script: "QuestButton"
    injectId: "RectTransformQuestButtonMissionGame"
    icon: "quest_list"
    term: "Quest_ListTitle"

    Node { injectId: "TaskButton"; anchors.fill: parent }
    QuestButtonMarks { id: marks }
}
