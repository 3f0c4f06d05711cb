import Orvale

// A quest that opens a local event, among the activities at the top of the quest list.
Node {
    id: cell

    property var targetEventCellViews: [markLemon, markCityMan, markFortress]
    readonly property var level: levelRow.label

    script: "EventQuestScrollerCellItemView"
    width: 896
    height: 300

    Card { anchors.fill: parent; tone: "cream" }

    Sprite { id: icon; script: "QuestScrollerCellItemIconView"; x: 20; y: 30; width: 140; height: 140 }
    EventMark { id: markLemon; x: 20; y: 30; width: 140; height: 140; targetEvent: "Lemon"; sprite: "hud_lemon" }
    EventMark { id: markCityMan; x: 20; y: 30; width: 140; height: 140; targetEvent: "CityMan"; sprite: "hud_city" }
    EventMark { id: markFortress; x: 20; y: 30; width: 140; height: 140; targetEvent: "Fortress"; sprite: "hud_fortress" }

    BodyText { id: dec; script: "QuestDescText"; x: 180; y: 16; width: parent.width - 210; height: 80; align: "left"; size: 32 }
    HBox {
        id: listItem
        x: 180; y: 104
        spacing: 20

        Repeater { model: 3; QuestNeed { width: 140 } }
    }
    LevelGoalBadge { id: levelRow; x: 180; y: 110; width: 140 }
    Node {
        id: eventLevel
        script: "EventQuestScrollerLevelRowCellItemView"
        x: 180; y: 110; width: 300; height: 140

        LevelGoalBadge { id: eventLevelBadge; width: 140 }
        readonly property var textLevel: eventLevelBadge.label
    }
    Pill {
        x: 25; y: 200; width: 130; height: 44
        color: "#cc5a3a8c"
        active: false

        Label { id: points; anchors.fill: parent; size: 26; color: "#ffffff"; align: "center"; wrap: false }
    }
    Sprite { id: goIsComplete; x: parent.width - 330; y: 195; width: 60; height: 60; sprite: "ui_check" }

    PrimaryButton { id: buttonShow; name: "eventQuestGo"; x: parent.width - 264; y: 170; width: 240; height: 110; term: "Quest_Go" }
    PushButton {
        id: buttonIsEventAlreadyProgress
        name: "eventQuestBusy"
        x: parent.width - 264; y: 170; width: 240; height: 110
        greyed: true; icon: "ui_lock"; term: "Quest_Go"
    }
}
