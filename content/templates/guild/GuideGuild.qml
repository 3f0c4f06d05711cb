import Orvale

// One step of the guild tutorial: a hand at the thing to tap, and a hint that the player may close. Its x and y
// are the fingertip.
Node {
    id: guide

    property string tutorialType: "ClickGuildButton"
    property real hintX: -200
    property real hintY: -250
    property real hintWidth: 420
    // Its least height: a hint of one line may stand lower where the room round its target is short.
    property real hintHeight: 150
    // What the hint must not cover beside its target, such as the choices the player makes before the tap.
    property Item keepsClearOf: null
    // Turns the hand about its fingertip, so that it can stand beside its target on any side.
    property real handAngle: 0
    // Where the hint stands in the button that it points at: a tap on the hand, which the player takes for "here",
    // goes to the button, whose face the glove mostly stands beside.
    property bool handPassesTaps: false

    script: "GuideGuild"
    ignoreLayout: true
    active: false

    GuideRing {}
    Glove { id: handType; rotation: guide.handAngle; picture.raycast: guide.handPassesTaps }
    Panel {
        id: hint
        x: guide.hintX; y: guide.hintY
        width: guide.hintWidth; height: Math.max(guide.hintHeight, hintText.height + 72)
        raycast: true

        BodyText { id: hintText; x: 28; y: (parent.height - height) / 2; width: parent.width - 80; size: 28 }
        CloseButton { id: buttonHide; anchors { right: parent.right; top: parent.top; margins: -10 } width: 64; height: 64 }
    }
}
