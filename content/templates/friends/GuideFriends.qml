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
    // A field that the hint stands on: the hint lets taps through to it, and gives way while the player types there.
    property Item givesWayTo: null

    script: "GuideFriends"
    ignoreLayout: true
    active: false

    GuideRing {}
    Glove { id: handType }
    Panel {
        id: hint
        x: guide.hintX; y: guide.hintY
        width: guide.hintWidth; height: Math.max(guide.hintHeight, hintText.height + 72)
        raycast: guide.givesWayTo === null

        // On a field, the close button keeps to the field's end, clear of the middle where the player taps to type.
        BodyText { id: hintText; x: guide.givesWayTo === null ? 24 : 52; y: (parent.height - height) / 2; width: parent.width - 76; size: 28 }
        CloseButton {
            id: buttonHide
            anchors {
                right: guide.givesWayTo === null ? parent.right : undefined
                left: guide.givesWayTo === null ? undefined : parent.left
                top: parent.top; margins: -10
            }
            width: 64; height: 64
        }
    }
}
