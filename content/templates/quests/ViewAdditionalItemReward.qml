import Orvale

Dialog {
    id: popup

    script: "AdditionalItemRewardPopup"
    titleTerm: "AdditionalItemReward_Title"
    tone: "gold"

    HBox {
        spacing: 20
        align: "center"

        Sprite { width: 220; height: 238; sprite: "customer_postie" }
        BodyText { width: popup.contentWidth - 240; align: "left"; term: "AdditionalItemReward_Desc" }
    }
    Well {
        width: popup.contentWidth
        height: 230

        HBox {
            id: itemRewards
            anchors.centerIn: parent
            spacing: 20

            Repeater { model: 4; QuestReward { width: 170 } }
        }
    }
    PrimaryButton { id: buttonReward; width: 440; term: "SeasonPassPopup_btn_claim" }
}
