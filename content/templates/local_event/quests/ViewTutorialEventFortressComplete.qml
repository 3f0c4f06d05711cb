import Orvale

// TutorialEventFortressComplete2
Dialog {
    id: popup

    script: "TutorialEventFortressCompletePopup"
    titleTerm: "EventTutorial_FortressComplete_Title"
    tone: "purple"

    Well {
        width: popup.contentWidth
        height: 330

        HBox {
            anchors.centerIn: parent
            spacing: 14
            align: "center"

            EventTutorialStep { sprite: "hud_fortress"; term: "EventTutorial_FortressComplete_Step1" }
            EventTutorialStep { sprite: "baolei_zhenxiang_12"; term: "EventTutorial_FortressComplete_Step2" }
            EventTutorialStep { sprite: "event_rosette"; term: "EventTutorial_FortressComplete_Step3" }
        }
    }
    BodyText { width: popup.contentWidth; term: "EventTutorial_FortressComplete_Desc" }
    PrimaryButton { script: "ButtonHidePopup"; name: "tutorialOk"; width: 360; term: "EventTutorial_Ok" }
}
