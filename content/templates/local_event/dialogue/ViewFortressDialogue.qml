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
    Node { id: posListFortress; anchors.fill: parent; active: false }
    Node { id: imageFortress; anchors.fill: parent; active: false }
    PushButton {
        id: btnPuzzle
        name: "fortressPuzzleButton"
        x: parent.width - 220; y: -124
        width: 220; height: 104; tone: "purple"; icon: "baolei_zhenxiang_01"; term: "UIEventDialogue_Puzzle"
    }
    // Where the popup's own cross would be: it first closes the puzzle, then the story.
    CloseButton { id: btnHide; name: "fortressHideButton"; x: parent.width - 24; y: -268 }
}
