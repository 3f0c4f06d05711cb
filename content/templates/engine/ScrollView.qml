import Orvale.Engine

// A clipped window on its first child.
Node {
    property bool horizontal: false
    property bool elastic: true
    // For a view that lies inside a rounded well: its shades stand this far in from the well's long sides, and round
    // their ends as its corners are.
    property real shadeInset: 0
    property real shadeRadius: 0

    script: "ScrollView"
    clip: true
}
