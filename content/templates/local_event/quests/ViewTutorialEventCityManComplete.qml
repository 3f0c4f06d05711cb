import Orvale

// TutorialEventCityManComplete2
Dialog {
    id: popup

    script: "TutorialEventCityManCompletePopup"
    titleTerm: "EventTutorial_CityManComplete_Title"
    tone: "teal"

    Well {
        width: popup.contentWidth
        height: 330

        HBox {
            anchors.centerIn: parent
            spacing: 14
            align: "center"

            EventTutorialStep { sprite: "hud_city"; term: "EventTutorial_CityManComplete_Step1" }
            EventTutorialStep { sprite: "dialogue_talk"; term: "EventTutorial_CityManComplete_Step2" }
            EventTutorialStep { sprite: "event_rosette"; term: "EventTutorial_CityManComplete_Step3" }
        }
    }
    BodyText { width: popup.contentWidth; term: "EventTutorial_CityManComplete_Desc" }
    PrimaryButton { script: "ButtonHidePopup"; name: "tutorialOk"; width: 360; term: "EventTutorial_Ok" }
}
