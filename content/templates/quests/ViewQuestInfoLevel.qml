import Orvale

Dialog {
    id: popup

    property bool hasRewards: true
    readonly property var textTitle: popup
    readonly property var textDesc: heading.description
    readonly property var areaIcon: heading.icon
    readonly property var rewards: rewardRow.slots
    readonly property var textLevel: badge.label

    // Wide enough for a task's name on one line in its band, the longest language's too.
    panelWidth: 1020
    script: "QuestInfoLevelPopup QuestTitleText"

    QuestHeading { id: heading }
    Well {
        width: popup.contentWidth
        height: 260

        HBox {
            anchors.centerIn: parent
            spacing: 30
            align: "center"

            HeadingText { term: "QuestTooltip_RequiredLevels" }
            LevelGoalBadge { id: badge; width: 200 }
        }
    }
    QuestRewardRow { id: rewardRow; active: popup.hasRewards }
    PrimaryButton { id: buttonComplete; width: 460; term: "Quest_Complete" }
    PushButton { id: buttonNotComplete; width: 460; greyed: true; icon: "ui_lock"; term: "Quest_Complete" }
}
