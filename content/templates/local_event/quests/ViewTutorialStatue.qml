import Orvale

// TutorialStatue2
Dialog {
    id: popup

    script: "TutorialStatuePopup"
    titleTerm: "EventTutorial_Statue_Title"
    tone: "gold"

    Well {
        width: popup.contentWidth
        height: 330

        HBox {
            anchors.centerIn: parent
            spacing: 14
            align: "center"

            EventTutorialStep { sprite: "hud_fortress"; term: "EventTutorial_Statue_Step1" }
            EventTutorialStep { sprite: "baolei_zhenxiang_01"; term: "EventTutorial_Statue_Step2" }
            EventTutorialStep { sprite: "event_rosette"; term: "EventTutorial_Statue_Step3" }
        }
    }
    BodyText { width: popup.contentWidth; term: "EventTutorial_Statue_Desc" }
    PrimaryButton { script: "ButtonHidePopup"; name: "tutorialOk"; width: 360; term: "EventTutorial_Ok" }
}
