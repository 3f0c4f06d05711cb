import Orvale.Engine

// A screen or popup that fills its parent. The child with the id `panel` gets the animation.
Node {
    property string viewName: ""
    property string category: "General"
    property string animation: "pop"
    property real showTime: 0.28
    property real hideTime: 0.16
    property bool startVisible: false

    script: "UIView"
    anchors.fill: parent
}
