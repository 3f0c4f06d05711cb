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
    // The rank reward's own page: it grows in, then rays turn behind the badge while its rewards wait to fly home.
    Node {
        id: goRankRewardPanel
        width: popup.contentWidth; height: 560
        active: false

        Node {
            id: animationRankRewardPanel
            anchors.fill: parent
            pivot: Qt.point(0.5, 0.5)

            property string initial: ""
            property var clips: [{ name: "Open", duration: 0.35,
                                   tracks: [{ node: animationRankRewardPanel, times: [0, 0.7, 1], scale: [0.6, 1.06, 1], alpha: [0, 1, 1] }] }]

            script: "Animator"

            HeadingText { id: textRankRewardTitle; y: 10; width: parent.width; height: 70; term: "UIGuildBingoOver_Rank" }
            Node {
                id: animatorRankReward
                x: (parent.width - width) / 2; y: 60
                width: 380; height: 300
                active: false

                Sprite { anchors.centerIn: parent; width: 360; height: 360; sprite: "fx_glow"; color: "#ffd257" }
                Spinning { anchors.centerIn: parent; width: 400; height: 400; sprite: "fx_rays"; color: "#f5b324"; period: 6 }
                Particles {
                    x: parent.width / 2; y: parent.height / 2
                    sprites: ["fx_star", "fx_spark"]; colors: ["#ffffff", "#ffd24a"]
                    burst: 0; rate: 6; loop: true; radius: [150, 110]; speed: [20, 60]; life: [0.8, 1.4]; spin: 90
                }
            }
            Sprite { id: rankBadge; anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: 220; height: 220; sprite: "Ui_Ranking_rewards_04" }
            HBox {
                anchors.horizontalCenter: parent.horizontalCenter; y: 370; spacing: 20
                RewardItem { id: k0; active: false; GuildBingoTwinkle { id: k0Fx } }
                RewardItem { id: k1; active: false; GuildBingoTwinkle { id: k1Fx } }
                RewardItem { id: k2; active: false; GuildBingoTwinkle { id: k2Fx } }
                RewardItem { id: k3; active: false; GuildBingoTwinkle { id: k3Fx } }
            }
        }
    }
    property var rankItemFxs: [k0Fx, k1Fx, k2Fx, k3Fx]
}
