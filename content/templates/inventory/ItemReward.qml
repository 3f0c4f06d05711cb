import Orvale

// One reward of a list: its picture, with its name beneath.
Node {
    script: "ItemRewardView"
    width: 170
    height: 228

    Card { x: 10; width: 150; height: 150 }
    Sprite {
        id: icon

        property bool ignoreNativeSize: true

        script: "ItemIcon"
        x: 22; y: 12; width: 126; height: 126
    }
    OutlinedText { id: count; x: 22; y: 100; width: 126; height: 46; size: 34; align: "right"; wrap: false }
    CaptionText { id: itemName; script: "ItemName"; y: 152; width: parent.width; height: 76; size: 30; minSize: 26; valign: "top" }
}
