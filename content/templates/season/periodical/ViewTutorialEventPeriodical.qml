import Orvale

// The rules of the rare-plant season and its weekly pass, for the season that runs.
Dialog {
    id: dialog

    script: "TutorialEventPeriodicalPopup"
    titleTerm: "TutorialEventPeriodical_Title"
    tone: "green"

    HBox {
        spacing: 40
        align: "center"

        Card { width: 220; height: 220; Sprite { id: iconImage1; anchors.centerIn: parent; width: 180; height: 180; sprite: "zhiwu_xiyoude_zhongzi_hezi_01" } }
        Sprite { width: 70; height: 70; sprite: "sign_right"; color: Theme.wood }
        Card { width: 220; height: 220; tone: "gold"; Sprite { id: iconImage2; anchors.centerIn: parent; width: 190; height: 190; sprite: "zhiwu_lianhua_12" } }
    }
    BodyText { id: reWardText; width: dialog.contentWidth; wrap: true; term: "LittlePass_Rule1" }
    BodyText { id: activityText; width: dialog.contentWidth; wrap: true; size: 32; term: "LittlePass_Rule2" }
    Well {
        width: dialog.contentWidth; height: 150

        VBox {
            anchors.centerIn: parent
            spacing: 10
            CaptionText { id: txtEndDate; width: dialog.contentWidth - 40; term: "TutorialEventPeriodical_EndDate"; wrap: false }
            CaptionText { id: startTxt; width: dialog.contentWidth - 40; term: "TutorialEventPeriodical_PassStart"; wrap: false }
        }
    }
    // The week's pass: its time left while it runs, else word of the next one.
    Node {
        width: dialog.contentWidth; height: 60

        Node {
            script: "PeriodicalEventNoticeOnOff"
            property bool onEvent: true
            anchors.fill: parent

            Node {
                script: "PeriodicalEventTimerView"
                property bool isEventTimer: false
                anchors.fill: parent

                HBox {
                    id: goEnable
                    anchors.centerIn: parent; spacing: 12
                    Sprite { width: 50; height: 50; sprite: "ui_clock" }
                    BodyText { id: textTimer; size: 34; wrap: false }
                }
                CaptionText { id: goOver; anchors.fill: parent; term: "UIBotanicalPass_Ended"; active: false }
            }
        }
        CaptionText {
            script: "PeriodicalEventNoticeOnOff"
            property bool onEvent: false
            anchors.fill: parent
            term: "Popup_EventBotanicalGarden_text_2"
        }
    }
    PrimaryButton { script: "ButtonHidePopup"; width: 360; height: 110; term: "Dialog_OK" }
}
