import Orvale

HBox {
    readonly property alias slots: rewardSlots

    spacing: 24
    align: "center"

    CaptionText { term: "Quest_Rewards"; size: Theme.bodySize }
    HBox {
        id: rewardSlots
        spacing: 14

        Repeater { model: 3; QuestReward { width: 140 } }
    }
}
