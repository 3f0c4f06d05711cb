import Orvale

// The end of a guild bingo event: the line rewards left unclaimed, then the guild's rank reward.
Dialog {
    id: popup

    script: "GuildBingoOverPopup"
    titleTerm: "UIGuildBingoOver_Title"
    tone: "gold"

    property var items: [i0, i1, i2, i3]
    property var rankItems: [k0, k1, k2, k3]

    // Stacked, so that the blocks that have nothing to show leave no gap.
    VBox {
        id: goPanel
        width: popup.contentWidth; spacing: Theme.gap; align: "center"

        BodyText { width: parent.width; height: 90; term: "UIGuildBingoOver_Desc" }
        Node {
            id: goRewardPanel
            active: false
            width: parent.width; height: 260
            Well { anchors.fill: parent }
            CaptionText { x: 20; y: 10; width: parent.width - 40; height: 44; term: "UIGuildBingoOver_Lines"; wrap: false }
            HBox {
                anchors.horizontalCenter: parent.horizontalCenter; y: 64; spacing: 20
                RewardItem { id: i0; active: false }
                RewardItem { id: i1; active: false }
                RewardItem { id: i2; active: false }
                RewardItem { id: i3; active: false }
            }
        }
        // The badge of the guild's rank tier, whose reward the claim brings.
        Node {
            id: goRankRewardItem
            width: parent.width; height: 240
            active: false
            Well { anchors.fill: parent }
            CaptionText { x: 20; y: 10; width: parent.width - 40; height: 44; term: "UIGuildBingoOver_Rank"; wrap: false }
            Sprite { id: goRankRewardItem_1; anchors.horizontalCenter: parent.horizontalCenter; y: 62; width: 160; height: 160; sprite: "Ui_Ranking_rewards_01"; active: false }
            Sprite { id: goRankRewardItem_2; anchors.horizontalCenter: parent.horizontalCenter; y: 62; width: 160; height: 160; sprite: "Ui_Ranking_rewards_02"; active: false }
            Sprite { id: goRankRewardItem_3; anchors.horizontalCenter: parent.horizontalCenter; y: 62; width: 160; height: 160; sprite: "Ui_Ranking_rewards_03"; active: false }
            Sprite { id: goRankRewardItem_4; anchors.horizontalCenter: parent.horizontalCenter; y: 62; width: 160; height: 160; sprite: "Ui_Ranking_rewards_04"; active: false }
        }
        EmptyState { id: nothingLeft; icon: "Ui_Ranking_rewards_01"; term: "UIGuildBingoOver_Nothing"; active: false }
        PrimaryButton { id: btn_Claim; name: "bingoOverClaim"; width: 360; term: "UIGuildBingoOver_Claim"; active: false }
        SecondaryButton { id: btn_Ok; name: "bingoOverOk"; width: 360; term: "Dialog_OK" }
    }
    Node {
        id: goRankRewardPanel
        width: popup.contentWidth; height: 520
        active: false
        HeadingText { y: 10; width: parent.width; height: 70; term: "UIGuildBingoOver_Rank" }
        Sprite { id: rankBadge; anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 220; height: 220; sprite: "Ui_Ranking_rewards_04" }
        HBox {
            anchors.horizontalCenter: parent.horizontalCenter; y: 340; spacing: 20
            RewardItem { id: k0; active: false }
            RewardItem { id: k1; active: false }
            RewardItem { id: k2; active: false }
            RewardItem { id: k3; active: false }
        }
    }
}
