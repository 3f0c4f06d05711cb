import Orvale

Dialog {
    id: popup

    script: "QuestPopup"
    titleTerm: "Quest_ListTitle"
    panelWidth: 1020

    Well {
        id: questWell
        width: popup.contentWidth + 24
        height: Math.min(Math.max(controller.listLength, 480), 1300, popup.maxContentHeight)

        RecycleList {
            id: controller

            property real listLength: 0
            property real seasonCellHeight: 210
            property real periodicalCellHeight: 205
            property real lobbyEventPassCellHeight: 205
            property real eventQuestCellHeight: 300
            property real openEventCellHeight: 250

            script: "QuestScrollerViewController"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
            spacing: 16
            padding: 12
        }
        EmptyState { id: emptyState; anchors.centerIn: parent; icon: "quest_list"; term: "Quest_ListEmpty" }
        Component { id: groupPrefab; QuestGroupCell {} }
        Component { id: seasonPrefab; OpenSeasonCell {} }
        Component { id: periodicalPrefab; PeriodicalQuestCell {} }
        Component { id: lobbyEventPassPrefab; LobbyEventPassQuestCell {} }
        Component { id: eventQuestPrefab; EventQuestCell {} }
        Component { id: openEventPrefab; OpenEventCell {} }
    }
    // Hangs under the panel, so that the list keeps all its room.
    HarboPanel {
        id: harbo
        ignoreLayout: true
        x: questWell.x; y: questWell.y + questWell.height + 88
        width: questWell.width
        active: false
    }
}
