import Orvale

// One step of the friends tutorial: a hand at the thing to tap, and a hint beside it that the player may close.
// Its x and y are the fingertip.
Node {
    id: guide

    property string tutorialType: "FriendsBtn"
    property real hintX: -200
    property real hintY: -250
    property real hintWidth: 420
    property real hintHeight: 150
    // Whether what the hand points at stands in its place now, as a row's button to open a present: the guide waits
    // out of sight while it does not.
    property bool targetShown: true
    // What the hint must not cover beside the thing to tap and its row, such as a field the player types in.
    property Item keepsClearOf: null
    // The row of a list that holds the button that the hint stands in, as a neighbour's card: the hint keeps it and
    // the rows beside it in sight.
    property Item row: null
    // Where the hint stands in the button that it points at: a tap on the hand, which the player takes for "here",
    // goes to the button, whose face the glove mostly stands beside.
    property bool handPassesTaps: false

    script: "GuideFriends"
    ignoreLayout: true
    active: false

    GuideRing {}
    Glove { id: handType; picture.raycast: guide.handPassesTaps }
    Panel {
        id: hint
        x: guide.hintX; y: guide.hintY
        // The frame's rim takes some 30 units on each side: the text keeps inside it, however many lines it runs to.
        width: guide.hintWidth; height: Math.max(guide.hintHeight, hintText.height + 100)
        raycast: true

        BodyText { id: hintText; x: 24; y: (parent.height - height) / 2; width: parent.width - 76; size: 30 }
        CloseButton { id: buttonHide; anchors { right: parent.right; top: parent.top; margins: -10 } width: 64; height: 64 }
    }
}
