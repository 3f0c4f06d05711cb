import Orvale

// The quests of one area. The list gives it its height: 157 for the title, 272 a row and 36 for the arrow.
Node {
    id: group

    property bool locked: false
    property bool reached: false
    property bool bookmarked: false
    property int questCount: 1
    readonly property var textLevel: badge.label

    script: "QuestGroupScrollerCellItemView"
    width: 896

    Card { anchors.fill: parent; tone: group.locked ? (group.reached ? "green" : "grey") : group.bookmarked ? "gold" : "wood" }
    Sprite { id: areaIcon; script: "QuestScrollerCellItemIconView"; x: 22; y: 14; width: 132; height: 132 }
    HeadingText { id: areaName; x: 172; y: 18; width: parent.width - 310; height: 64; align: "left"; wrap: false }
    ProgressBar { id: progress; script: "QuestScrollerCellItemProgressView"; x: 172; y: 88; width: parent.width - 330; height: 44 }

    Node {
        id: goOpened
        anchors.fill: parent
        active: !group.locked

        VBox { id: content; x: 20; y: 151; width: parent.width - 40 }
        Button {
            id: buttonBookmark
            x: parent.width - 140; y: -8; width: 120; height: 140

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; sprite: group.bookmarked ? "quest_bookmark_on" : "quest_bookmark_off" }
        }
        Button {
            id: buttonExpand
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
            width: 260; height: Theme.touchSize
            active: !group.bookmarked && group.questCount > 1

            Sprite {
                x: 50; y: 30; width: 160; height: 60
                sprite: "ui_button_teal"; borderScale: height / 124

                OutlinedText { x: 26; y: 4; width: 50; height: 44; size: 32; tone: "teal"; text: group.questCount }
                Sprite { id: expandMark; x: 84; y: 4; width: 44; height: 44; sprite: "sign_down" }
            }
        }
    }

    Button {
        id: buttonLocked
        anchors.fill: parent
        active: group.locked
        pressScale: 0.98

        HBox {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 138
            spacing: 16
            align: "center"

            Sprite { width: 64; height: 64; sprite: group.reached ? "ui_check" : "ui_lock" }
            BodyText { id: areaLockDesc; term: "QuestTooltip_RequiredLevels" }
            LevelGoalBadge { id: badge; width: 100 }
            // The same badge, for a level of a local event.
            Node {
                id: eventLevel
                readonly property var textLevel: badge.label
                script: "EventQuestScrollerLevelRowCellItemView"
                ignoreLayout: true
            }
        }
    }

    Component { id: rowPrefab; QuestRow { width: content.width } }
}
