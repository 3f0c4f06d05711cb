import Orvale

// A quest board: the week's deliveries toward the board's next level with that level's reward, the botanical
// garden's weekly pass while it runs, the week strip, and nine orders. The farm and the flower garden differ only in
// `script` and `slotDelegate`.
Dialog {
    id: board

    property Component slotDelegate
    property var imgReward: [rewardWaiting, rewardReady]

    panelWidth: 1000
    spacing: 18

    Node {
        id: header
        width: board.contentWidth
        height: 170
        // Above the strip and the orders, so that the help bubble covers them.
        z: 3

        Card {
            id: rewardBox
            width: 160; height: 160
            tone: "gold"

            Sprite { id: rewardWaiting; anchors.centerIn: parent; width: 120; height: 120; grey: true }
            Sprite { id: rewardReady; anchors.centerIn: parent; width: 120; height: 120 }
            OutlinedText { id: textRewardItemCount; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 8; height: 46; size: 34; tone: "gold"; wrap: false }
        }
        Node {
            id: goBoardEvent
            x: 180; width: parent.width - 180; height: parent.height

            CaptionText { y: 2; width: parent.width - 80; term: "BoardQuest_WeekProgress"; align: "left" }
            ProgressBar { id: sliderBoard; y: 46; width: parent.width - 90; height: 56; tone: "green"
                OutlinedText { id: textBoardCount; anchors.centerIn: parent; size: 32; wrap: false }
            }
        }
        Node {
            id: goWaiting
            x: 180; width: parent.width - 180; height: 110

            CaptionText { y: 0; width: parent.width - 90; height: 104; term: "BoardQuest_Waiting"; align: "left"; wrap: true; minSize: 24 }
        }
        HBox {
            id: goProgress
            x: 180; y: 112; height: 52
            spacing: 10
            align: "center"

            Sprite { width: 46; height: 46; sprite: "ui_clock" }
            CaptionText { height: 44; term: "BoardQuest_EndsIn"; align: "left"; wrap: false }
            OutlinedText { id: textRemainTime; height: 48; size: 34; align: "left"; wrap: false }
        }
        HBox {
            id: goBreakTime
            x: 180; y: 112; height: 52
            spacing: 10
            align: "center"

            Sprite { width: 46; height: 46; sprite: "ui_clock" }
            CaptionText { height: 44; term: "BoardQuest_OpensIn"; align: "left"; wrap: false }
            OutlinedText { id: textWatingRemainTime; height: 48; size: 34; align: "left"; wrap: false }
        }
        IconButton {
            id: btnInfo
            script: "PressingButton"
            anchors.right: parent.right; y: 0; width: 76
            icon: "sign_info"
        }
        PrimaryButton {
            id: buttonMoveToMissiongame
            anchors.right: parent.right; y: 96; width: 200; height: 70
            textSize: 30
            term: "BoardQuest_GoToBoard"
        }
        Sprite {
            id: goSubDescription
            x: 170; y: 80; z: 5; width: parent.width - 170; height: 250
            sprite: "ui_bubble"; active: false
            raycast: true

            BodyText { anchors.fill: parent; anchors.margins: 26; term: "BoardQuest_Help"; wrap: true; size: 28; minSize: 24 }
        }
    }

    // The weekly pass: the step reached, the bar to the next step with its reward, and the pass's countdown.
    Card {
        id: goPeriodicalEvent
        width: board.contentWidth; height: 150
        tone: "purple"
        active: false

        Sprite { x: 16; y: 10; width: 44; height: 44; sprite: "hud_plant_pass" }
        OutlinedText { id: textPeriodicalNameKey; x: 66; y: 10; width: 360; height: 44; size: 30; minSize: 24; align: "left"; wrap: false; tone: "purple" }
        HBox {
            x: 430; y: 10; width: 300; height: 44
            spacing: 8
            align: "center"

            Sprite { width: 40; height: 40; sprite: "ui_clock" }
            OutlinedText { id: textPeriodicalRemainTime; height: 42; size: 30; align: "left"; wrap: false }
        }
        Sprite { x: 16; y: 62; width: 76; height: 80; sprite: "ui_round_green" }
        OutlinedText { id: textPeriodicalLevel; x: 16; y: 74; width: 76; height: 52; size: 38; tone: "green"; wrap: false }
        ProgressBar {
            id: sliderPeriodicalEvent
            x: 86; y: 78; width: 420; height: 48; tone: "green"; interactable: false

            OutlinedText { id: textPeriodicalProgressCount; anchors.centerIn: parent; width: parent.width - 20; height: 42; size: 30; wrap: false }
        }
        Sprite { x: 500; y: 62; width: 76; height: 80; sprite: "ui_round_gold" }
        OutlinedText { id: textPeriodicalNextLevel; x: 500; y: 74; width: 76; height: 52; size: 38; tone: "gold"; wrap: false }
        RewardIcon { id: rewardImgPeriodicalEvent; x: 592; y: 44; width: 96 }
        PrimaryButton {
            id: buttonPeriodicalPass
            anchors.right: parent.right; anchors.rightMargin: 14; y: 40; width: 160; height: 76
            textSize: 30
            term: "BoardQuest_PassButton"
        }
    }

    QuestBoardWeek { id: schedule }

    // On a short screen the orders scroll, so that the texts keep their size.
    ScrollView {
        width: slots.width
        height: Math.min(slots.height, board.maxContentHeight + 32 - header.height - schedule.height - 2 * board.spacing - (goPeriodicalEvent.active ? goPeriodicalEvent.height + board.spacing : 0))
        elastic: false

        GridBox {
            id: slots
            columns: 3
            spacing: 12
            rowSpacing: 12

            Repeater { model: 9; delegate: board.slotDelegate }
        }
    }
}
