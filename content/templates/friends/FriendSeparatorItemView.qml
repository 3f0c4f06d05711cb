import Orvale

// A heading between the groups of a friend list, with a word when its group is empty.
Node {
    script: "FriendSeparatorItemView"
    height: 120

    Sprite { id: imgBG; x: 0; y: 6; width: parent.width; height: 60; sprite: "ui_pill"; color: "#33a0794f"; borderScale: 1 }
    HeadingText { id: separatorText; x: 16; y: 6; width: parent.width - 32; height: 60; align: "left"; size: 36; wrap: false }
    CaptionText { id: textNobodyHint; x: 16; y: 70; width: parent.width - 32; height: 44; align: "left"; wrap: false; minSize: 22; active: false }
}
