import Orvale

// How far the lemon grove has come: its level, what the levels so far have earned and what the next one adds.
Dialog {
    id: popup

    readonly property var textExp: sliderExp.label

    script: "EventProgressPopup"
    titleTerm: "UIEventProgress_Title"
    tone: "gold"

    Node {
        width: popup.contentWidth; height: 150

        Sprite {
            id: badge
            width: 150; height: 150
            sprite: "hud_level"
            OutlinedText { id: textLevel; x: 30; y: 40; width: 90; height: 72; size: 58; tone: "purple"; wrap: false }
        }
        ProgressBar { id: sliderExp; x: 170; y: 51; width: popup.contentWidth - 170; height: 48; tone: "gold" }
        CaptionText { name: "remainTime"; script: "EventRemainTimeText"; x: 170; y: 0; width: popup.contentWidth - 170; height: 46; align: "right" }
        CaptionText { id: textReachMax; x: 170; y: 104; width: popup.contentWidth - 170; term: "UIEventProgress_ReachMax" }
    }
    Well {
        width: popup.contentWidth; height: 300

        CaptionText { y: 16; width: parent.width; size: Theme.bodySize; term: "UIEventProgress_Earned" }
        BodyText { id: textRewardDesc; y: 120; width: parent.width; term: "UIEventProgress_NothingYet" }
        HBox {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70; spacing: 12

            ItemReward {}
            ItemReward {}
            ItemReward {}
            ItemReward {}
        }
    }
    Well {
        width: popup.contentWidth; height: 300

        CaptionText { y: 16; width: parent.width; size: Theme.bodySize; term: "UIEventProgress_NextLevel" }
        HBox {
            id: rewardsAvailable
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70; spacing: 12

            ItemReward {}
            ItemReward {}
            ItemReward {}
        }
    }
}
