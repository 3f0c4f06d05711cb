import Orvale

// A heading between the groups of a friend list, with a word beside it when its group is empty.
Node {
    script: "FriendSeparatorItemView"
    height: 70

    Sprite { id: imgBG; x: 0; y: 5; width: parent.width; height: 60; sprite: "ui_pill"; color: "#33a0794f"; borderScale: 1 }
    HeadingText { id: separatorText; x: 16; y: 5; width: parent.width * 0.46; height: 60; align: "left"; size: 34; wrap: false; minSize: 24 }
    CaptionText { id: textNobodyHint; x: parent.width * 0.46 + 24; y: 5; width: parent.width * 0.54 - 40; height: 60; align: "right"; wrap: false; minSize: 24; active: false }
}
