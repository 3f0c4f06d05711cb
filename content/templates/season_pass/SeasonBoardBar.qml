import Orvale

// Above the season's board: its experience, the time left, and the ways to its pass and its quests.
Node {
    name: "seasonBoardBar"
    script: "SeasonBoardView"
    anchors.fill: parent

    Card {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 24; rightMargin: 24 }
        height: 210
        tone: "cream"

        HudButton {
            name: "seasonStepsButton"
            script: "StepSeasonButton"
            x: 20; anchors.verticalCenter: parent.verticalCenter
            icon: "hud_season"
            term: "UISeasonStep_Button"

            Node {
                script: "SeasonStepRedBadget"
                anchors.fill: parent

                RedDot { id: target; x: parent.width - 44; y: -6 }
            }
        }
        Node {
            x: 200; width: parent.width - 400; height: parent.height

            SeasonExpSlider { width: parent.width; y: 30 }
            SeasonTimer { anchors.horizontalCenter: parent.horizontalCenter; y: 130 }
        }
        QuestSeasonButton { x: parent.width - width - 20; anchors.verticalCenter: parent.verticalCenter }
    }
}
