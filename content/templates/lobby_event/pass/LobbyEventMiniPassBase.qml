import Orvale

// The compact pass: the whole pass's bar, ten steps at a glance, and the next reward with its one-tap button.
Dialog {
    id: popup

    property string eventKey
    property string pointIcon
    property string passTone: "green"
    property color tint: Theme.teal
    property color reachedColour: "#3f8f3a"

    script: "LobbyEventMiniPassPopup"
    titleTerm: "LobbyEventPass_Title_" + eventKey
    tone: passTone
    panelWidth: 1000
    // A short screen shows the ten steps in one row that scrolls, and the banner gives way first: where too little is
    // left for its picture, the time left stands alone. A phone's tall screen draws the two rows of steps, a hair
    // smaller where they need it.
    readonly property bool roomy: popup.maxContentHeight + 32 >= 200 + 100 + 740 + 180 + 110 + 4 * Theme.gap - 100
    readonly property real bannerHeight: popup.roomy ? 200 : Math.max(80, Math.min(200, popup.maxContentHeight + 32 - 818))
    readonly property bool bannerShown: bannerHeight >= 160
    spacing: roomy ? Theme.gap : 16

    Node {
        width: popup.contentWidth
        height: popup.bannerHeight

        // The banner keeps its shape, so the time left sits on the picture, not past its edge.
        Sprite {
            id: banner
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, parent.height * 840 / 240); height: parent.height
            sprite: "lobby_event_banner_" + popup.eventKey; borderScale: 0.5
            active: popup.bannerShown
        }
        Pill {
            x: popup.bannerShown ? banner.x + banner.width - width - 18 : parent.width - width
            y: popup.bannerShown ? 18 : (parent.height - height) / 2
            width: 280; height: 60
            HBox {
                anchors.centerIn: parent; spacing: 8
                Sprite { width: 40; height: 40; sprite: "ui_clock" }
                Label { id: textRemainTime; size: 32; color: "white"; wrap: false }
            }
        }
    }
    Node {
        width: popup.contentWidth
        height: 100

        Sprite { x: 0; y: 6; width: 88; height: 88; sprite: popup.pointIcon }
        ProgressBar {
            id: fullBar
            script: "MiniPassSliderView"
            property int passSliderType: 1
            property Item textExp: fullBar.label
            x: 100; y: 24; width: parent.width - 240; height: 52
            tone: popup.passTone
            interactable: false
        }
        Node {
            script: "LobbyEventPassIsVipView"
            x: parent.width - 120; y: 4; width: 120; height: 92
            Sprite { id: goOnVip; anchors.centerIn: parent; width: 80; height: 80; sprite: "Icon_crown" }
            Sprite { id: goOffVip; anchors.centerIn: parent; width: 80; height: 80; sprite: "Icon_crown"; grey: true }
        }
    }
    Node {
        id: miniPassStepScrollerController
        script: "MiniPassStepScrollerViewController"
        property var uiItemMiniPassList: [step0, step1, step2, step3, step4, step5, step6, step7, step8, step9]
        width: popup.contentWidth
        height: popup.roomy ? 740 : 364

        ScrollView {
            x: popup.roomy ? (parent.width - width) / 2 : 0
            width: popup.roomy ? steps.width : parent.width; height: steps.height
            horizontal: true
            elastic: false

            GridBox {
                id: steps
                columns: popup.roomy ? 5 : 10; spacing: 8; rowSpacing: 12
                MiniPassRow { id: step0; index: 0; reachedColour: popup.reachedColour }
                MiniPassRow { id: step1; index: 1; reachedColour: popup.reachedColour }
                MiniPassRow { id: step2; index: 2; reachedColour: popup.reachedColour }
                MiniPassRow { id: step3; index: 3; reachedColour: popup.reachedColour }
                MiniPassRow { id: step4; index: 4; reachedColour: popup.reachedColour }
                MiniPassRow { id: step5; index: 5; reachedColour: popup.reachedColour }
                MiniPassRow { id: step6; index: 6; reachedColour: popup.reachedColour }
                MiniPassRow { id: step7; index: 7; reachedColour: popup.reachedColour }
                MiniPassRow { id: step8; index: 8; reachedColour: popup.reachedColour }
                MiniPassRow { id: step9; index: 9; reachedColour: popup.reachedColour }
            }
        }
        LobbyEventPassGuide {
            id: eventPassTutorial
            icon: popup.pointIcon
            tone: popup.passTone
            active: false
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        }
    }
    Card {
        width: popup.contentWidth
        height: 180
        tone: "cream"

        Node {
            id: uiItemNextReward
            script: "NextRewardMiniPassItemView"
            x: 20; y: 20; width: 140; height: 140
            MiniPassReward { id: nextFree; x: 0; y: 0 }
            MiniPassReward { id: nextVip; vipSide: true; x: 0; y: 0 }
            property Item miniPassReward: nextFree
            property Item miniPassRewardVip: nextVip
        }
        CaptionText { x: 180; y: 20; width: 320 * lift; height: 50; align: "left"; term: "LobbyEventPass_NextReward"; wrap: false }
        ProgressBar {
            id: nextBar
            script: "MiniPassSliderView"
            property int passSliderType: 2
            property Item textExp: nextBar.label
            x: 180; y: 84; width: 320; height: 52
            tone: popup.passTone
            interactable: false
        }
        PushButton {
            name: "receiveNext"
            script: "MiniPassReceiveNextButton"
            x: parent.width - width - 20; anchors.verticalCenter: parent.verticalCenter
            width: 250; height: 110
            tone: popup.passTone
            term: "LobbyEventPass_ReceiveNext"
        }
    }
    HBox {
        spacing: 24; align: "center"

        IconButton { name: "passHelp"; script: "ShowViewButton"; property string opens: "TutorialPass_" + popup.eventKey; property bool hideAll: false; width: 110; height: 110; icon: "sign_question" }
        PushButton {
            name: "getPass"
            script: "ShowViewButton OnOffyLobbyEventPassPurchased"
            property string opens: "EventPassPurchase_" + popup.eventKey
            property bool activeWhenVip: false
            property bool hideAll: false
            width: 470; height: 110
            tone: "gold"
            icon: "Icon_crown"
            term: "LobbyEventPass_GetPass"
        }
    }
}
