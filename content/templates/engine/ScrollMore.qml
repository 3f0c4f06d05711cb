import Orvale.Engine

// The shades that a scroll view lays along its edges while more lies beyond them: the view shows each while there is
// more to scroll to on its side, and puts it away at that end. They take no touches.
Node {
    id: more

    property bool horizontal: false
    readonly property real depth: 48
    readonly property string tint: "#8c5a3a26"

    anchors.fill: parent

    Sprite {
        name: "moreBefore"
        active: false; fit: false
        width: more.horizontal ? more.depth : more.width
        height: more.horizontal ? more.height : more.depth
        sprite: more.horizontal ? "fx_fade_side" : "fx_fade"
        flipX: more.horizontal; flipY: !more.horizontal
        color: more.tint
    }
    Sprite {
        name: "moreAfter"
        active: false; fit: false
        x: more.horizontal ? more.width - width : 0
        y: more.horizontal ? 0 : more.height - height
        width: more.horizontal ? more.depth : more.width
        height: more.horizontal ? more.height : more.depth
        sprite: more.horizontal ? "fx_fade_side" : "fx_fade"
        color: more.tint
    }
}
