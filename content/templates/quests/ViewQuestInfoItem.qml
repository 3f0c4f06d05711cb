import Orvale

Dialog {
    id: popup

    property bool hasRewards: true
    readonly property var textTitle: popup
    readonly property var textDesc: heading.description
    readonly property var areaIcon: heading.icon
    readonly property var rewards: rewardRow.slots
    readonly property var jewelConversionCoinText: buttonJewelConversionCoin.label
    readonly property var currentGoldText: purse.label

    script: "QuestInfoItemPopup QuestTitleText"

    QuestHeading { id: heading }
    Well {
        width: popup.contentWidth
        height: 310

        HBox {
            id: items
            anchors.centerIn: parent
            spacing: 40

            Repeater { model: 3; QuestNeed {} }
        }
    }
    QuestRewardRow { id: rewardRow; active: popup.hasRewards }
    HBox {
        spacing: 24
        align: "start"

        PrimaryButton {
            id: buttonComplete
            width: 460
            term: "Quest_Complete"

            PointingHand { id: handIcon; x: parent.width - 90; y: 60 }
        }
        PushButton { id: buttonCantComplete_Event; width: 460; greyed: true; term: "Quest_Complete" }
        SecondaryButton { id: buttonNotComplete; width: 460; term: "Quest_MakeItems" }
        SecondaryButton { id: buttonNotComplete_Event; width: jewelOffer.active ? 400 : 460; term: "Quest_EarnCoins" }
        VBox {
            id: jewelOffer
            align: "center"

            PushButton { id: buttonJewelConversionCoin; width: 340; tone: "gold"; icon: "icon_diamond" }
            HBox {
                spacing: 8
                align: "center"

                CaptionText { term: "Quest_TopUp" }
                PriceTag { id: purse; size: Theme.captionSize }
            }
        }
    }
}
