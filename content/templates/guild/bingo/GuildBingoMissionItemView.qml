import Orvale

// One cell of the bingo card: the item to deliver, how far the guild has come, and the line marks.
Node {
    id: cell

    script: "GuildBingoMissionItemView"
    width: 150; height: 150
    // How much the count grows back as the card shrinks.
    property real figures: 1

    Button {
        id: button
        anchors.fill: parent
        Card { id: goNormal; anchors.fill: parent; tone: "cream" }
        Card { id: goClear; anchors.fill: parent; tone: "gold"; active: false }
        Sprite { id: goLineClear; anchors.fill: parent; anchors.margins: -4; sprite: "ui_rounded"; color: "#66f6c945"; active: false }
        Sprite { id: goLineClear_horizontal; x: parent.width - 8; y: parent.height / 2 - 8; width: 24; height: 16; sprite: "ui_pill"; color: "#f6c945"; active: false }
        Sprite { id: goLineClear_vertical; x: parent.width / 2 - 8; y: parent.height - 8; width: 16; height: 24; sprite: "ui_pill"; color: "#f6c945"; active: false }
        // Smaller and higher as the count grows, clear of it.
        Sprite { id: iconItem; anchors.centerIn: parent; anchors.verticalCenterOffset: -12 - 24 * (cell.figures - 1); width: 104 - 40 * (cell.figures - 1); height: width }
        Sprite { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 6; width: 44; height: 44; sprite: "ui_check"; active: goClear.active }
        OutlinedText { id: textCount; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 6 } height: 40 * cell.figures; size: 30 * cell.figures; wrap: false }
        RedDot { id: goNoti; anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 4; active: false }
        // The board's selection: four corners.
        Node {
            id: goSelect
            anchors.fill: parent; anchors.margins: -8
            active: false
            Sprite { sprite: "UI_Selected_frame_01" }
            Sprite { sprite: "UI_Selected_frame_01"; flipX: true; anchors.right: parent.right }
            Sprite { sprite: "UI_Selected_frame_02"; anchors.bottom: parent.bottom }
            Sprite { sprite: "UI_Selected_frame_02"; flipX: true; anchors.right: parent.right; anchors.bottom: parent.bottom }
        }
        Sprite { id: particleClear; anchors.centerIn: parent; width: 170; height: 170; sprite: "bingo_cell_burst"; active: false }
    }
    Node {
        id: animSubmitPoint
        anchors.horizontalCenter: parent.horizontalCenter; y: 10
        width: 150; height: 60
        active: false
        OutlinedText { id: textSubmitPoint; anchors.fill: parent; size: 44; tone: "gold"; wrap: false }
    }
}
