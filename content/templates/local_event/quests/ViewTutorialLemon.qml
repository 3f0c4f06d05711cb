import Orvale

// TutorialLemon2
Dialog {
    id: popup

    script: "TutorialLemonPopup"
    titleTerm: "EventTutorial_Lemon_Title"
    tone: "gold"

    Well {
        width: popup.contentWidth
        height: 330

        HBox {
            anchors.centerIn: parent
            spacing: 14
            align: "center"

            EventTutorialStep { sprite: "hud_lemon"; term: "EventTutorial_Lemon_Step1" }
            EventTutorialStep { sprite: "customer_lemon_mira"; term: "EventTutorial_Lemon_Step2" }
            EventTutorialStep { sprite: "event_rosette"; term: "EventTutorial_Lemon_Step3" }
        }
    }
    BodyText { width: popup.contentWidth; term: "EventTutorial_Lemon_Desc" }
    PrimaryButton { script: "ButtonHidePopup"; name: "tutorialOk"; width: 360; term: "EventTutorial_Ok" }
}
