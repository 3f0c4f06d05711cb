import Orvale

// Shows its content once a quest is complete.
Node {
    property int quest
    property var questDatas: [{ questId: quest, activeQuestType: "IsCleared" }]
    property bool isFaded: true

    script: "ActiveByQuestObj"
}
