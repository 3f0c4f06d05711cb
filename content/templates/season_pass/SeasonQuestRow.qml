import Orvale

// An open season quest: what it asks of the season's board, what it pays, and the hand-in button.
Node {
    id: row

    property var needs: [needA, needB, needC]
    property var rewards: [coinSlot, xpSlot, itemSlot]

    script: "SeasonQuestScrollerCellItemView"
    width: 880
    height: 250

    Card { id: goIncomplete; anchors.fill: parent; anchors.margins: 8; tone: "cream" }
    Card { id: goComplete; anchors.fill: parent; anchors.margins: 8; tone: "green" }
    // What the quest asks for in words, over the needs; it keeps clear of the rewards at its right, and takes a second
    // line rather than shrink when the language names the things at length.
    CaptionText { id: textTask; x: 30; y: 12; width: parent.width - 410; height: 62; size: 30; color: Theme.ink; align: "left"; valign: "center"; lineSpacing: 0.9; minSize: 24 }
    // The needs' info marks stand up out of their tops: the needs start below the text's second line.
    HBox {
        x: 30; y: 86
        spacing: 12

        QuestNeed { id: needA; width: 130 }
        QuestNeed { id: needB; width: 130 }
        QuestNeed { id: needC; width: 130 }
    }
    Label { id: textDevId; x: 20; y: 12; size: 24; color: Theme.faintInk }
    // The rewards keep above the hand-in button, which stands under them once the quest is done: their counts end
    // at 152, and the button's top is at 160.
    Node {
        x: parent.width - 350; y: 6; width: 330; height: 146

        CaptionText { width: parent.width; term: "UISeasonQuest_Rewards" }
        HBox {
            anchors.horizontalCenter: parent.horizontalCenter
            // Below the caption: an item's picture fills its slot to the top.
            y: 36; spacing: 4

            SeasonQuestRewardSlot { id: coinSlot; type: 0; height: 110 }
            SeasonQuestRewardSlot { id: xpSlot; type: 1; height: 110 }
            SeasonQuestRewardSlot { id: itemSlot; type: 2; height: 110 }
        }
    }
    PrimaryButton { id: buttonComplete; name: "handIn"; x: parent.width - width - 40; y: parent.height - height - 14; width: 280; height: 76; term: "UISeasonQuest_HandIn" }
}
