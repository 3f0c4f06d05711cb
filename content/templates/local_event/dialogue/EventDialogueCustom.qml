import Orvale

// The fortress's puzzle in the story: a note while pieces are missing, the whole picture once it is laid.
Node {
    script: "EventDialogueItemView"
    property var goCustomList: [puzzleOpen, puzzleDone]

    width: 1000; height: 260

    Card {
        id: puzzleOpen
        x: 40; y: 8; width: parent.width - 80; height: 244
        tone: "purple"

        Sprite { x: 30; y: 32; width: 180; height: 180; sprite: "baolei_zhenxiang_01" }
        BodyText { x: 240; y: 24; width: parent.width - 270; height: parent.height - 48; valign: "center"; term: "UIEventDialogue_PuzzleWaits" }
    }
    Card {
        id: puzzleDone
        x: 40; y: 8; width: parent.width - 80; height: parent.height - 16
        tone: "gold"
        active: false

        Spinning { anchors.centerIn: picture; width: 700; height: 700; sprite: "fx_rays"; color: "#66ffc533"; period: 24 }
        Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 520; height: 520; sprite: "baolei_zhenxiang_12" }
        BodyText { x: 30; y: parent.height - 210; width: parent.width - 60; height: 180; valign: "center"; term: "UIEventDialogue_PuzzleDone" }
    }
}
