import Orvale

// The fortress's story; the puzzle of the truth takes the story's place while it is open.
EventDialogue {
    id: fortress
    script: "FortressDialoguePopup"
    localEvent: "Fortress"
    titleTerm: "UIEventDialogue_FortressTitle"
    tone: "blue"
    closable: false
    headerRoom: 230

    Node {
        id: panelFortress
        anchors.fill: parent
    }
    // The puzzle lays its pieces over these.
    Node {
        id: posListFortress
        anchors.fill: parent
        active: false

        FortressPuzzle { id: fortressPuzzle }
    }
    Node { id: imageFortress; anchors.fill: parent; active: false }
    PushButton {
        id: btnPuzzle
        name: "fortressPuzzleButton"
        x: parent.width - 270; y: -124
        width: 270; height: 104; tone: "purple"; icon: "baolei_zhenxiang_01"; term: "UIEventDialogue_Puzzle"

        // Pieces wait to be laid; a piece has been found; the last piece waits for the player.
        Node {
            property Item uiFortressPuzzle: fortressPuzzle
            property Item badge: puzzleDot
            script: "FortressPuzzleRedBadget"
            anchors.fill: parent

            RedDot { id: puzzleDot; x: parent.width - 40; y: -12; active: false }
        }
        Node {
            property Item mark: newPiece
            script: "FortressCustomViewKeyChecker"
            anchors.fill: parent

            Sprite { id: newPiece; x: -14; y: -14; width: 48; height: 48; sprite: "fx_star"; color: "#fff2b0"; active: false }
        }
        Node {
            property int type: 0
            property Item uiFortressPuzzle: fortressPuzzle
            property Item hint: puzzleHand
            script: "TutorialFortressCustomKeyChecker"
            x: parent.width / 2; y: parent.height / 2

            PointingHand { id: puzzleHand; active: false }
        }
    }
    // Where the popup's own cross would be: it first closes the puzzle, then the story.
    CloseButton { id: btnHide; name: "fortressHideButton"; x: parent.width - 24; y: -268 }
}
