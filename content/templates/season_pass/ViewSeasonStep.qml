import Orvale

// The season pass: its experience and time left above the ladder of steps, and the guide that collects what is owed.
Dialog {
    id: popup

    property var buttonHides: [closeSeason]

    script: "SeasonStepPopup"
    titleTerm: "UISeasonStep_Title"
    tone: "gold"
    panelWidth: 1000
    closable: false

    Node {
        width: popup.contentWidth
        height: 120

        SeasonExpSlider { x: 0; y: 14; width: 560 }
        SeasonTimer { x: parent.width - width; y: 30 }
    }
    Well {
        width: popup.contentWidth + 24
        // The room that the bar, the buttons and the gaps leave under the top HUD.
        height: Math.min(1180, popup.maxContentHeight + 32 - 120 - 110 - 2 * popup.spacing)

        RecycleList {
            id: controller

            property real cellHeight: 208

            name: "seasonSteps"
            script: "SeasonStepScrollerViewController"
            anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 6; bottomMargin: 6 }
        }
        Component { id: headerCell; SeasonStepHeaderCell {} }
        Component { id: firstCell; SeasonStepFirstCell {} }
        Component { id: stepCell; SeasonStepCell {} }
        Component { id: lastCell; SeasonStepLastCell {} }
        Component { id: missionCell; SeasonStepMissionCell {} }

        // Over the list's lower part while a guide is open.
        Node {
            id: tutorialAfterEvent

            script: "SeasonStepGuideView"
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            anchors.leftMargin: 10; anchors.rightMargin: 10; anchors.bottomMargin: 10
            height: 330

            Card { anchors.fill: parent; tone: "cream" }
            Sprite { x: 16; y: 20; width: 140; height: 140; sprite: "hud_season" }
            BodyText { id: textDesc; x: 170; y: 24; width: parent.width - 200; height: 170; align: "left"; wrap: true }
            PrimaryButton { id: btnReceiveAll; name: "receiveAll"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 24; width: 420; height: 104; term: "UISeasonStep_ReceiveAll" }
        }
    }
    HBox {
        spacing: 24; align: "center"

        IconButton { name: "seasonHelp"; script: "ShowViewButton"; property string opens: "TutorialSeasonPass"; width: 110; height: 110; icon: "sign_question" }
        SecondaryButton { id: closeSeason; name: "closeSeason"; width: 360; height: 110; term: "UISeasonStep_Close" }
        // Beside the ladder rather than over it, where its rewards' counts pass under it.
        IconButton { id: buttonBottom; name: "toTopStep"; width: 110; height: 110; icon: "sign_down" }
    }
}
