import Orvale.Engine

// The shades that a scroll view lays along its edges while more lies beyond them: the view shows each while there is
// more to scroll to on its side, and puts it away at that end. They take no touches. In a view that lies in a rounded
// well they keep inside it, their ends rounded with its corners.
Node {
    id: more

    property bool horizontal: false
    readonly property real depth: 48
    readonly property string tint: "#8c5a3a26"
    readonly property real inset: parent && parent.shadeInset ? parent.shadeInset : 0
    readonly property real radius: parent && parent.shadeRadius ? parent.shadeRadius : 0
    // The radius that the rounded shades are drawn with.
    readonly property real drawnRadius: 28
    readonly property string shade: more.horizontal ? (more.radius > 0 ? "fx_fade_side_round" : "fx_fade_side")
                                                    : (more.radius > 0 ? "fx_fade_round" : "fx_fade")

    anchors.fill: parent

    Sprite {
        name: "moreBefore"
        active: false; fit: false
        x: more.horizontal ? 0 : more.inset
        y: more.horizontal ? more.inset : 0
        width: more.horizontal ? more.depth : more.width - 2 * more.inset
        height: more.horizontal ? more.height - 2 * more.inset : more.depth
        sprite: more.shade
        borderScale: more.radius > 0 ? more.radius / more.drawnRadius : 1
        flipX: more.horizontal; flipY: !more.horizontal
        color: more.tint
    }
    Sprite {
        name: "moreAfter"
        active: false; fit: false
        x: more.horizontal ? more.width - width : more.inset
        y: more.horizontal ? more.inset : more.height - height
        width: more.horizontal ? more.depth : more.width - 2 * more.inset
        height: more.horizontal ? more.height - 2 * more.inset : more.depth
        sprite: more.shade
        borderScale: more.radius > 0 ? more.radius / more.drawnRadius : 1
        color: more.tint
    }
}
