import Orvale

// The big way into the main board. It breathes, to draw the eye.
Button {
    property string boardIdent: "Main"
    property string lobbyBtnTutorialType: "MissionGameBtn"
    readonly property alias dot: boardDot

    script: "LobbyHUDButton ButtonMoveToMissionGame"
    injectId: "RectTransformMainBoardButton"
    width: 260
    height: 260

    Sprite { anchors.fill: parent; anchors.topMargin: 40; sprite: "ui_button_gold"; borderScale: 1.5 }
    Sprite {
        id: boardPicture

        property string initial: "Idle"
        property var clips: [{ name: "Idle", duration: 2.4, loop: true,
                               tracks: [{ node: boardPicture, scale: [1, 1.06, 1], rotation: [0, 2, 0] }] }]

        script: "Animator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 210
        height: 210
        sprite: "hud_board"
    }
    OutlinedText {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 220
        size: 48
        tone: "gold"
        wrap: false
        term: "Hud_Merge"
    }
    RedDot { id: boardDot; anchors.right: parent.right; y: 28; active: false }
}
