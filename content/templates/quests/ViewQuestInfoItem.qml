import Orvale

Dialog {
    id: popup

    property bool hasRewards: true
    // A need whose item lies in storage: it counts only on the board, which the popup says.
    property bool storedNeed: false
    // An item still missing: the line under the needs says where it comes from.
    property bool sourceNeed: false
    readonly property var textTitle: popup
    readonly property var textDesc: heading.description
    readonly property var areaIcon: heading.icon
    readonly property var rewards: rewardRow.slots
    readonly property var jewelConversionCoinText: buttonJewelConversionCoin.label
    readonly property var currentGoldText: purse.label
    readonly property var missingCoinsText: missingCoins

    property var targetEventCellViews: [markLemon, markCityMan, markFortress]

    // Wide enough for a task's name on one line in its band, the longest language's too.
    panelWidth: 1020
    script: "QuestInfoItemPopup QuestTitleText"

    QuestHeading { id: heading }
    Well {
        width: popup.contentWidth
        height: popup.storedNeed || popup.sourceNeed ? 390 : 310

        HBox {
            id: items
            anchors.horizontalCenter: parent.horizontalCenter
            y: 35
            spacing: 40

            Repeater { model: 3; QuestNeed {} }
        }
        CaptionText {
            id: storedNote
            x: 40; y: 300; width: parent.width - 80; height: 70
            color: Theme.ink
            term: "Quest_StoredOnBoard"
            active: popup.storedNeed
        }
        CaptionText {
            id: sourceNote
            x: 40; y: 300; width: parent.width - 80; height: 70
            color: Theme.ink
            active: popup.sourceNeed && !popup.storedNeed
        }
        // The event that the quest opens or pays into, with the way to how it is played.
        Node {
            x: parent.width - 120; y: 14; width: 100; height: 100

            EventMark { id: markLemon; anchors.fill: parent; targetEvent: "Lemon"; sprite: "hud_lemon"; active: false }
            EventMark { id: markCityMan; anchors.fill: parent; targetEvent: "CityMan"; sprite: "hud_city"; active: false }
            EventMark { id: markFortress; anchors.fill: parent; targetEvent: "Fortress"; sprite: "hud_fortress"; active: false }
            Button {
                id: buttonEventInfo
                name: "eventInfoButton"
                x: 50; y: 50; width: 64; height: 64
                active: false

                Sprite { anchors.fill: parent; sprite: "ui_disc"; color: "#ff3f8fd0" }
                Sprite { anchors.centerIn: parent; width: 40; height: 40; sprite: "sign_info" }
            }
        }
    }
    QuestRewardRow { id: rewardRow; active: popup.hasRewards }
    // What completing the quest earns for a running season.
    LobbyEventBadges { id: canEarnEventPointsObjView; lobbyEventEarnType: "QuestComplete" }
    HBox {
        spacing: 24
        align: "start"

        PrimaryButton {
            id: buttonComplete
            width: 460
            term: "Quest_Complete"

            // Beside the button, at its lower right corner, pointing in.
            PointingHand { id: handIcon; x: parent.width - 18; y: parent.height - 14 }
        }
        PushButton { id: buttonCantComplete_Event; width: 460; greyed: true; term: "Quest_Complete" }
        SecondaryButton { id: buttonNotComplete; width: 460; term: popup.storedNeed ? "Quest_ToTheBoard" : "Quest_MakeItems" }
        SecondaryButton { id: buttonNotComplete_Event; width: jewelOffer.active ? 400 : 460; term: "Quest_EarnCoins" }
        VBox {
            id: jewelOffer
            align: "center"

            PushButton { id: buttonJewelConversionCoin; width: 340; tone: "gold"; icon: "icon_diamond" }
            // What the diamonds pay for, since the task asks for coins.
            CaptionText { id: missingCoins; color: Theme.ink; wrap: false }
            HBox {
                spacing: 8
                align: "center"

                CaptionText { term: "Quest_TopUp" }
                PriceTag { id: purse; size: Theme.captionSize }
            }
        }
    }
}
