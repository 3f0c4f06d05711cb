import Orvale

// The lemon grove has closed: the level it reached and everything its levels earned, paid at the button.
Dialog {
    id: popup

    readonly property var textExp: sliderExp.label
    readonly property var textBtn: buttonGet.label

    script: "EventLevelPopup"
    titleTerm: "UIEventLevel_Title"
    tone: "gold"
    closable: false
    property bool useBackButton: false

    Node {
        width: 300; height: 240

        Spinning { anchors.centerIn: parent; width: 400; height: 400; sprite: "fx_rays"; color: "#99ffc533"; period: 20 }
        Sprite {
            anchors.centerIn: parent
            width: 230; height: 230
            sprite: "hud_lemon"
        }
        Sprite {
            x: 190; y: 140; width: 110; height: 110
            sprite: "hud_level"
            OutlinedText { id: textLevel; x: 22; y: 28; width: 66; height: 54; size: 44; tone: "purple"; wrap: false }
        }
    }
    ProgressBar { id: sliderExp; width: 680; height: 56; tone: "gold" }
    BodyText { id: textDesc; width: popup.contentWidth; height: 110; valign: "center" }
    Well {
        width: popup.contentWidth; height: 270

        BodyText { id: textRewardDesc; anchors.centerIn: parent; width: parent.width; term: "UIEventProgress_NothingYet" }
        HBox {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28; spacing: 12

            ItemReward {}
            ItemReward {}
            ItemReward {}
            ItemReward {}
        }
    }
    PrimaryButton { id: buttonGet; width: 440 }
}
