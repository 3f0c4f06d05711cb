import Orvale.Engine

// A clipped window on its first child.
Node {
    property bool horizontal: false
    property bool elastic: true

    script: "ScrollView"
    clip: true
}
