import Orvale

// A heading between the groups of a friend list.
Node {
    script: "FriendSeparatorItemView"
    height: 70

    HeadingText { id: separatorText; anchors.fill: parent; anchors.leftMargin: 16; align: "left"; size: 36; wrap: false }
}
