import Orvale

// The guild bingo: a card of sixteen deliveries the guild fills together, a reward at the end of every line,
// and the members' ranking.
Dialog {
    id: popup

    script: "GuildBingoPopup"
    titleTerm: "UIGuildBingo_Title"
    tone: "gold"
    panelWidth: 1000

    property var missions: [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15]
    property var rewards: [r0, r1, r2, r3, r4, r5, r6, r7, r8]
    property var rewardsLine: [l0, l1, l2, l3, l4, l5, l6, l7]
    property var rankRewardTooltips: [t0, t1, t2]
    readonly property real cell: 150
    readonly property real gap: 8
    // The pages' height that leaves the panel whole under the top HUD, below the time left and the tabs.
    readonly property real pagesRoom: popup.maxContentHeight + 32 - 88 - 100 - 2 * popup.spacing
    readonly property bool roomy: pagesRoom >= 1150 - 40
    // Shorter still, as a netbook's screen, the whole card is drawn smaller to fit: the counts, the rewards and the
    // points' line grow back as it does, down to a card of 75%, so that they read as on a whole one.
    readonly property real figures: 1 / Math.max(0.75, Math.min(1, fitScale))

    // The card tab's decorations, put away on the ranking, and where the time left stands beside the tabs.
    Sprite { id: img_BGO3; ignoreLayout: true; x: 0; y: 0; width: 84; height: 84; sprite: "bingo_ball_gold"; enabled: false; opacity: popup.roomy ? 1 : 0 }
    Sprite { id: img_BGO1; ignoreLayout: true; x: 56; y: 74; width: 96; height: 96; sprite: "bingo_ball_teal"; enabled: false; opacity: popup.roomy ? 1 : 0 }
    Sprite { id: img_BGO2; ignoreLayout: true; x: popup.contentWidth - 124; y: 60; width: 100; height: 100; sprite: "bingo_ball_coral"; enabled: false; opacity: popup.roomy ? 1 : 0 }
    // The time left over the tabs; on a short screen beside them, leaving the card its rows.
    Node {
        width: popup.contentWidth; height: popup.roomy ? 88 + popup.spacing + 100 : 100

        HBox {
            id: timeLeft
            x: popup.roomy ? (parent.width - width) / 2 : parent.width - width
            y: popup.roomy ? 0 : (parent.height - height) / 2
            spacing: popup.roomy ? 16 : 8; align: "center"
            Sprite { width: popup.roomy ? 56 : 44; height: width; sprite: "ui_clock" }
            // Beside the tabs it takes what room they leave, so that the end of the week reads on one line.
            OutlinedText {
                id: textRemainTime
                width: popup.roomy ? 420 : Math.min(implicitWidth, popup.contentWidth - tabRow.width - 24 - 44 - 76 - 2 * 8)
                height: popup.roomy ? 60 : 92
                size: popup.roomy ? 40 : 34; align: "left"; wrap: !popup.roomy; lineSpacing: 0.9
            }
            IconButton { id: btnTutorial; width: popup.roomy ? 88 : 76; icon: "sign_info"
                Node { id: goTutorial; active: false }
            }
        }
        HBox {
            id: tabRow
            x: popup.roomy ? (parent.width - width) / 2 : 0
            y: popup.roomy ? 88 + popup.spacing : 0
            spacing: 12
            TabButton { id: tabCard; name: "bingoTabCard"; term: "UIGuildBingo_TabCard"; isOn: true
                RedDot { id: redPoint; anchors.right: parent.right; active: false }
            }
            TabButton { id: tabRank; name: "bingoTabRank"; term: "UIGuildBingo_TabRank" }
        }
    }

    // The two tabs side by side; a swipe or a tab snaps to one.
    Pager {
        id: tabScroller
        name: "bingoPages"
        width: popup.contentWidth; height: popup.roomy ? 1150 : Math.max(600, popup.pagesRoom + 88 + popup.spacing)
        clip: true

        // ---- The card
        Node {
            width: tabScroller.width; height: tabScroller.height

            Node {
                id: goBingoPanel
                anchors.fill: parent

                Button { id: deselect; name: "bingoDeselect"; anchors.fill: parent; pressScale: 1 }
                // On a short screen the card shows fewer rows and scrolls above the selected mission, which stays in
                // sight at the foot.
                ScrollView {
                    id: cardScroller
                    width: parent.width; height: missionCard.y - (popup.roomy ? 0 : 16)
                    elastic: false

                    Node {
                        width: parent.width; height: r4.y + 140

                        Well { id: cardWell; x: 4; y: 4; width: 4 * popup.cell + 5 * popup.gap; height: width }
                        GridBox {
                            id: card
                            x: cardWell.x + popup.gap; y: cardWell.y + popup.gap
                            columns: 4; spacing: popup.gap; rowSpacing: popup.gap; cellWidth: popup.cell; cellHeight: popup.cell
                            GuildBingoMissionItemView { id: m0; name: "bingoCell0"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m1; name: "bingoCell1"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m2; name: "bingoCell2"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m3; name: "bingoCell3"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m4; name: "bingoCell4"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m5; name: "bingoCell5"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m6; name: "bingoCell6"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m7; name: "bingoCell7"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m8; name: "bingoCell8"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m9; name: "bingoCell9"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m10; name: "bingoCell10"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m11; name: "bingoCell11"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m12; name: "bingoCell12"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m13; name: "bingoCell13"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m14; name: "bingoCell14"; figures: popup.figures }
                            GuildBingoMissionItemView { id: m15; name: "bingoCell15"; figures: popup.figures }
                        }
                        // The highlight of a finished row or column.
                        Sprite { id: l0; x: card.x - 4; y: card.y - 4; width: cardWell.width - 8; height: popup.cell + 8; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l1; x: card.x - 4; y: card.y - 4 + (popup.cell + popup.gap); width: l0.width; height: l0.height; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l2; x: card.x - 4; y: card.y - 4 + 2 * (popup.cell + popup.gap); width: l0.width; height: l0.height; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l3; x: card.x - 4; y: card.y - 4 + 3 * (popup.cell + popup.gap); width: l0.width; height: l0.height; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l4; x: card.x - 4; y: card.y - 4; width: popup.cell + 8; height: cardWell.height - 8; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l5; x: card.x - 4 + (popup.cell + popup.gap); y: l4.y; width: l4.width; height: l4.height; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l6; x: card.x - 4 + 2 * (popup.cell + popup.gap); y: l4.y; width: l4.width; height: l4.height; sprite: "bingo_line"; active: false; enabled: false }
                        Sprite { id: l7; x: card.x - 4 + 3 * (popup.cell + popup.gap); y: l4.y; width: l4.width; height: l4.height; sprite: "bingo_line"; active: false; enabled: false }

                        // Row rewards on the right, column rewards below, the whole card in the corner.
                        GuildBingoRewardItemView { id: r0; name: "bingoReward0"; figures: popup.figures; x: cardWell.x + cardWell.width + 24; y: card.y + 15 }
                        GuildBingoRewardItemView { id: r1; name: "bingoReward1"; figures: popup.figures; x: r0.x; y: r0.y + popup.cell + popup.gap }
                        GuildBingoRewardItemView { id: r2; name: "bingoReward2"; figures: popup.figures; x: r0.x; y: r0.y + 2 * (popup.cell + popup.gap) }
                        GuildBingoRewardItemView { id: r3; name: "bingoReward3"; figures: popup.figures; x: r0.x; y: r0.y + 3 * (popup.cell + popup.gap) }
                        GuildBingoRewardItemView { id: r4; name: "bingoReward4"; figures: popup.figures; x: card.x + 15; y: cardWell.y + cardWell.height + 24 }
                        GuildBingoRewardItemView { id: r5; name: "bingoReward5"; figures: popup.figures; x: r4.x + popup.cell + popup.gap; y: r4.y }
                        GuildBingoRewardItemView { id: r6; name: "bingoReward6"; figures: popup.figures; x: r4.x + 2 * (popup.cell + popup.gap); y: r4.y }
                        GuildBingoRewardItemView { id: r7; name: "bingoReward7"; figures: popup.figures; x: r4.x + 3 * (popup.cell + popup.gap); y: r4.y }
                        GuildBingoRewardItemView { id: r8; name: "bingoReward8"; figures: popup.figures; big: true; x: r0.x - 10; y: r4.y - 10; width: 140; height: 140 }
                        Sprite { id: effectComplete; anchors.centerIn: cardWell; width: 620; height: 620; sprite: "bingo_full_card"; active: false; enabled: false }
                    }
                }

                // The selected mission, or a hint while none is.
                Card {
                    id: missionCard
                    x: 0; y: Math.min(r4.y + 150, parent.height - height); width: parent.width; height: 300; tone: "cream"

                    // Above the note of the points still wanted, which stands at the foot while it shows.
                    BodyText { id: goQuestInfo; x: 24; y: 16; width: parent.width - 48; height: parent.height - 38 - goQuest_noti.height; term: "UIGuildBingo_SelectHint" }
                    Node {
                        id: goQuest_mission
                        anchors.fill: parent; anchors.margins: 20
                        active: false
                        Button {
                            id: btnMissionItemClicked
                            width: 150; height: 150
                            ItemSlot { anchors.fill: parent; tone: "teal" }
                            Sprite { id: imgMissionIcon; anchors.centerIn: parent; width: 120; height: 120 }
                        }
                        ProgressBar { id: sliderMissionProgress; x: 180; y: 20; width: 420; height: 52; tone: "gold" }
                        OutlinedText { id: textMissionProgress; x: 180; y: 20; width: 420; height: 52; size: 32; wrap: false }
                        HBox {
                            x: 180; y: 86; spacing: 8
                            CaptionText { maxWidth: 300; height: 50; term: "UIGuildBingo_Points"; align: "left"; wrap: false }
                            OutlinedText { id: textMissionPoint; width: 120; height: 50; size: 38; tone: "gold"; align: "left"; wrap: false }
                        }
                        SecondaryButton { id: btnMissionFind; name: "bingoFind"; x: 620; y: 6; width: 220; height: 110; term: "UIGuildBingo_Find" }
                        PrimaryButton { id: btnMissionSend; name: "bingoSend"; x: 620; y: 6; width: 220; height: 110; term: "UIGuildBingo_Send" }
                        // How many of the item a delivery takes, and how many the main board holds: the find button
                        // shows until it holds enough.
                        CaptionText { id: textMissionHeld; name: "bingoHeld"; x: 600; y: 122; width: 260; height: 44; wrap: false }
                    }
                    Pill {
                        id: goQuest_noti
                        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 14
                        // Two lines rather than a smaller one: the sentence is long in every language.
                        width: parent.width - 60; height: 88 * popup.figures
                        active: false
                        Label { id: textNeedPoint; anchors.fill: parent; anchors.margins: 6; anchors.leftMargin: 20; anchors.rightMargin: 20; size: 30 * popup.figures; color: "white"; wrap: true; lineSpacing: 0.9 }
                    }
                }
            }
        }

        // ---- The ranking
        Node {
            width: tabScroller.width; height: tabScroller.height

            Node {
                id: goRankPanel
                anchors.fill: parent

                Card {
                    id: tierCard
                    width: parent.width; height: 170; tone: "cream"
                    CaptionText { x: 24; y: 14; width: btnReward.x - 10 - x; height: 44; term: "UIGuildBingo_GuildPoints"; align: "left"; wrap: false }
                    ProgressBar { id: barSlider; x: 24; y: 70; width: 600; height: 56; tone: "gold"
                        OutlinedText { id: barSliderText; anchors.fill: parent; size: 34; wrap: false }
                    }
                    Button {
                        id: btnReward
                        name: "bingoNextTier"
                        x: parent.width - 170; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140
                        Sprite { id: iconReward; anchors.fill: parent; sprite: "Ui_Ranking_rewards_02" }
                    }
                }
                Well { x: 0; y: 190; width: parent.width; height: parent.height - 190 }
                RecycleList { id: rankScroller; x: 10; y: 200; width: parent.width - 20; height: parent.height - 210; spacing: 13 }
                EmptyState { id: rankEmpty; anchors.centerIn: parent; icon: "Ui_Icon_Clubs"; term: "UIGuildBingo_RankEmpty"; active: false }
            }
        }
    }

    // The rewards of one rank tier, next to its button; hides itself after a moment.
    Node {
        id: goRankRewardTooltip
        width: 360; height: 160
        active: false
        ignoreLayout: true
        Sprite { anchors.fill: parent; sprite: "ui_bubble" }
        Sprite { id: tipsArrowUp; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.top; width: 40; height: 24; sprite: "ui_bubble_tail"; flipY: true; active: false }
        Sprite { id: tipsArrowDown; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.bottom; width: 40; height: 24; sprite: "ui_bubble_tail"; active: false }
        Sprite { id: tipsSpecial; anchors.right: parent.right; anchors.rightMargin: 30; anchors.top: parent.bottom; width: 40; height: 24; sprite: "ui_bubble_tail"; active: false }
        HBox {
            anchors.centerIn: parent; spacing: 10
            GuildBingoRankRewardTooltipItemView { id: t0 }
            GuildBingoRankRewardTooltipItemView { id: t1 }
            GuildBingoRankRewardTooltipItemView { id: t2 }
        }
    }

    Component { id: rankPrefab; GuildBingoRankItemView {} }
}
