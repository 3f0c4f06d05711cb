import Orvale

// A quest that waits for a level of a local event.
Dialog {
    id: popup

    property var targetEventCellViews: [markLemon, markCityMan, markFortress]
    readonly property var textLevel: badge.label
    readonly property var textTitle: popup.title

    script: "EventQuestInfoLevelPopup"
    tone: "gold"

    Well {
        width: popup.contentWidth
        height: 300

        Node {
            x: 40; anchors.verticalCenter: parent.verticalCenter; width: 180; height: 180

            EventMark { id: markLemon; anchors.fill: parent; targetEvent: "Lemon"; sprite: "hud_lemon" }
            EventMark { id: markCityMan; anchors.fill: parent; targetEvent: "CityMan"; sprite: "hud_city" }
            EventMark { id: markFortress; anchors.fill: parent; targetEvent: "Fortress"; sprite: "hud_fortress" }
        }
        BodyText { id: textDescription; x: 250; y: 30; width: parent.width - 280; height: 150; align: "left" }
        LevelGoalBadge { id: badge; x: 250; y: 180; width: 110 }
    }
    PrimaryButton { id: buttonComplete; width: 460; term: "Quest_Complete" }
    PushButton { id: buttonNotComplete; width: 460; greyed: true; icon: "ui_lock"; term: "Quest_Complete" }
}
