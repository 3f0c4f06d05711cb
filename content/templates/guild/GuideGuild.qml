import Orvale

// One step of the guild tutorial: a hand at the thing to tap, and a hint that the player may close. Its x and y
// are the fingertip.
Node {
    id: guide

    property string tutorialType: "ClickGuildButton"
    property real hintX: -200
    property real hintY: -250
    // Turns the hand about its fingertip, so that it can stand beside its target on any side.
    property real handAngle: 0

    script: "GuideGuild"
    ignoreLayout: true
    active: false

    GuideRing {}
    Glove { id: handType; rotation: guide.handAngle }
    Panel {
        x: guide.hintX; y: guide.hintY
        width: 420; height: 150
        raycast: true

        BodyText { id: hintText; anchors { fill: parent; margins: 14; leftMargin: 28; rightMargin: 52 } size: 28 }
        CloseButton { id: buttonHide; anchors { right: parent.right; top: parent.top; margins: -10 } width: 64; height: 64 }
    }
}
