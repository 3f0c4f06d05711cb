import Orvale

// When the fortress's story opens: at the level of the quest that opens it.
Dialog {
    id: popup

    readonly property var textLevel: badge.label

    script: "TutorialEventFortressStartPopup"
    titleTerm: "EventTutorial_FortressStart_Title"
    tone: "purple"

    Well {
        width: popup.contentWidth
        height: 300

        Sprite { x: 60; anchors.verticalCenter: parent.verticalCenter; width: 220; height: 220; sprite: "hud_fortress" }
        HBox {
            x: 330; anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            align: "center"

            HeadingText { term: "QuestTooltip_RequiredLevels" }
            LevelGoalBadge { id: badge; width: 150 }
        }
    }
    BodyText { id: textDescription; width: popup.contentWidth; height: 160 }
    PrimaryButton { script: "ButtonHidePopup"; name: "tutorialOk"; width: 360; term: "EventTutorial_Ok" }
}
