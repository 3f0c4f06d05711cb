import Orvale

// A picture with a caption, over the town or the board. Its red dot is `dot`, off at first.
Button {
    property alias icon: buttonIcon.sprite
    property alias term: buttonLabel.term
    readonly property alias label: buttonLabel
    readonly property alias image: buttonIcon
    readonly property alias dot: buttonDot

    width: 150
    height: 160

    Card { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: parent.width - 20; height: width }
    Sprite { id: buttonIcon; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: parent.width - 26; height: width }
    OutlinedText {
        id: buttonLabel
        anchors.bottom: parent.bottom
        // As wide as the card, so that a long word shrinks rather than running past it.
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16; height: 44
        size: Theme.captionSize
        wrap: false
    }
    RedDot { id: buttonDot; anchors.right: parent.right; active: false }
}
