import Orvale

// The season quests: what the season's board can hand in, with the next step's delivery first.
Dialog {
    id: popup

    script: "SeasonQuestPopup"
    titleTerm: "UISeasonQuest_Title"
    tone: "gold"
    panelWidth: 1000

    // As tall as its rows, up to what the window leaves the popup; room for the empty state when there are none.
    Well {
        width: popup.contentWidth + 24
        height: Math.min(Math.max(600, controller.contentLength + 12), 1800, popup.maxContentHeight - 140)

        RecycleList {
            id: controller

            property real rowHeight: 250

            name: "seasonQuests"
            script: "SeasonQuestScrollerItemController"
            anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 6; bottomMargin: 6 }
        }
        EmptyState { id: emptyState; anchors.centerIn: parent; icon: "hud_season"; term: "UISeasonQuest_Empty" }
        Component { id: questCell; SeasonQuestRow {} }
        Component { id: stepCell; SeasonQuestStepRow {} }
    }
    SecondaryButton {
        id: buttonStep
        name: "toSeasonSteps"
        width: 480; height: 112
        tone: "gold"
        icon: "hud_season"
        term: "UISeasonQuest_ToPass"

        RedDot { id: goRewardAvailable; x: parent.width - 40; y: -12 }
        Node { id: goNoReward }
    }
}
