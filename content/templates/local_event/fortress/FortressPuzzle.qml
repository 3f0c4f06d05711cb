import Orvale

// The fortress's picture, piece by piece: each piece handed in over the story flies from the button to its slot,
// and the last is laid by hand. Twelve slots, three across and four down.
Node {
    id: puzzle

    readonly property real slotSize: 200
    property var uiItemFortressPuzzles: [p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12]
    property var rectPosFortressPuzzles: [s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12]
    property var clips: [
        { name: "Complete", duration: 1.6, events: { OnStartCompleteEffect: 0.2, OnCompleteEnd: 1.6 },
          tracks: [{ node: frame, times: [0, 0.2, 0.5, 1], scale: [1, 1.06, 1, 1] }] }]

    name: "fortressPuzzle"
    script: "FortressPuzzleView Animator"
    anchors.fill: parent
    active: false

    // Over the story, which waits beneath.
    Well { anchors.fill: parent; raycast: true }
    Card { anchors.fill: parent; anchors.margins: 8; tone: "cream" }

    Node {
        id: goPuzz
        anchors.fill: parent

        Node {
            id: openAnimator

            property Item uiFortressPuzzle: puzzle
            property var clips: [
                { name: "Open", duration: 0.4, events: { OnOpenEnd: 0.4 },
                  tracks: [{ node: frame, times: [0, 1], scale: [0.85, 1], alpha: [0, 1] }] }]

            script: "Animator FortressPuzzleOpenAnimator"
        }

        Node {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40; width: 3 * puzzle.slotSize + 40; height: 4 * puzzle.slotSize + 40
            pivot: Qt.point(0.5, 0.5)

            Sprite { anchors.fill: parent; sprite: "fortress_puzzle_board"; fit: false }

            GridBox {
                x: 20; y: 20
                columns: 3; cellWidth: puzzle.slotSize; cellHeight: puzzle.slotSize

                Node { id: s1; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s2; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s3; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s4; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s5; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s6; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s7; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s8; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s9; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s10; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s11; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
                Node { id: s12; script: "FortressPuzzleRectPosition"; width: puzzle.slotSize; height: puzzle.slotSize; pivot: Qt.point(0.5, 0.5); scale: 1.35 }
            }
        }
        // Where the handed-in pieces fly from, and where the last one waits.
        Node { id: rectPosBackButton; script: "FortressPuzzleRectPosition"; x: parent.width - 110; y: -60; width: 10; height: 10; pivot: Qt.point(0.5, 0.5); scale: 0.5 }
        Node { id: rectPosLastPuzzle; script: "FortressPuzzleRectPosition"; anchors.horizontalCenter: parent.horizontalCenter; y: frame.y + frame.height + 90; width: 10; height: 10; pivot: Qt.point(0.5, 0.5); scale: 1.2 }

        FortressPuzzlePiece { id: p1; itemType: "baolei_zhenxiang_01" }
        FortressPuzzlePiece { id: p2; itemType: "baolei_zhenxiang_02" }
        FortressPuzzlePiece { id: p3; itemType: "baolei_zhenxiang_03" }
        FortressPuzzlePiece { id: p4; itemType: "baolei_zhenxiang_04" }
        FortressPuzzlePiece { id: p5; itemType: "baolei_zhenxiang_05" }
        FortressPuzzlePiece { id: p6; itemType: "baolei_zhenxiang_06" }
        FortressPuzzlePiece { id: p7; itemType: "baolei_zhenxiang_07" }
        FortressPuzzlePiece { id: p8; itemType: "baolei_zhenxiang_08" }
        FortressPuzzlePiece { id: p9; itemType: "baolei_zhenxiang_09" }
        FortressPuzzlePiece { id: p10; itemType: "baolei_zhenxiang_10" }
        FortressPuzzlePiece { id: p11; itemType: "baolei_zhenxiang_11" }
        FortressPuzzlePiece { id: p12; itemType: "baolei_zhenxiang_12" }

        // The finished picture, over its pieces.
        Sprite {
            id: goFinalImage
            x: frame.x + 20; y: frame.y + 20; width: frame.width - 40; height: frame.height - 40
            sprite: "fortress_puzzle_picture"; fit: false; active: false
        }
        // Points at the last piece while it waits.
        Node {
            property int type: 1
            property Item uiFortressPuzzle: puzzle
            property Item hint: lastHand
            script: "TutorialFortressCustomKeyChecker"
            x: rectPosLastPuzzle.x + 40; y: rectPosLastPuzzle.y + 30

            PointingHand { id: lastHand; active: false }
        }
        BodyText { id: textDesc; anchors.horizontalCenter: parent.horizontalCenter; y: frame.y + frame.height + 30; width: parent.width - 60; term: "FortressPuzzle_Desc" }
        BodyText { id: textLastDesc; anchors.horizontalCenter: parent.horizontalCenter; y: frame.y + frame.height + 190; width: parent.width - 60; term: "FortressPuzzle_LastDesc"; active: false }
        BodyText { id: textFinalIDesc; anchors.horizontalCenter: parent.horizontalCenter; y: frame.y + frame.height + 30; width: parent.width - 60; term: "FortressPuzzle_FinalDesc"; active: false }
    }

    // The finished picture, celebrated; a tap puts it back on its board.
    Node {
        id: goBG
        anchors.fill: parent
        active: false

        Button {
            id: btnHideBG
            name: "fortressPuzzleDone"
            anchors.fill: parent

            Spinning { anchors.centerIn: parent; width: 900; height: 900; sprite: "fx_rays"; color: "#99ffc533"; period: 20 }
            Sprite { anchors.centerIn: parent; width: 600; height: 800; sprite: "fortress_puzzle_picture"; fit: false }
        }
    }
    CloseButton { id: btnHide; name: "fortressPuzzleClose"; x: parent.width - 70; y: -20 }
}
