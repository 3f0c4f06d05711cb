import Orvale

Node {
    AfterQuest { quest: 9120; Butterflies { x: 1; y: -0.6 } }

    // The bees come with their hives, and are too small to be seen from afar.
    Node {
        property var questDatas: [{ questId: 9130, activeQuestType: "IsCleared" }]
        property var questDatas_Or: questDatas
        property var zoomDatas: [{ value: 10, activeTimeType: "Smaller" }]
        property bool bothSide: true
        property bool isFaded: true

        name: "bees"
        script: "ActiveByZoomWithQuestObj ActiveByQuestMultiConditionObj"
        x: 4.4; y: 1.4

        Repeater {
            model: 5

            Flutterer {
                required property int index

                sprite: "life_bee"
                x: index * 0.55 - 1; y: index * -0.2
                reach: index % 2 ? 0.5 : -0.6; period: 3 + index * 0.4
            }
        }
    }
}
