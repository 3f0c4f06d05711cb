import Orvale

// What a story that ended early still gives: its first level's rewards, paid as the popup closes.
Dialog {
    id: popup

    property string localEvent

    titleTerm: "UIEventCityManFailReward_Title"
    tone: "teal"

    BodyText { width: popup.contentWidth; height: 110; valign: "center"; term: "UIEventCityManFailReward_Desc" }
    Well {
        width: popup.contentWidth; height: 210

        HBox {
            id: uiItemRewardViews
            anchors.centerIn: parent
            spacing: 16

            RewardItem {}
            RewardItem {}
            RewardItem {}
        }
    }
    PrimaryButton { id: btnGetReward; width: 440; term: "UIEventCityManReward_Collect" }
}
