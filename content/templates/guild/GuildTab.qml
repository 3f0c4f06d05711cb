import Orvale

// A tab of a guild screen's face, with its red dot.
Button {
    id: tab

    property bool current
    property alias term: caption.term
    readonly property alias dot: redPoint

    width: 290
    height: 100

    Sprite { anchors.fill: parent; anchors.topMargin: tab.current ? 0 : 12; sprite: tab.current ? "ui_tab_teal" : "ui_tab_wood" }
    OutlinedText {
        id: caption
        anchors.fill: parent; anchors.margins: 14; anchors.topMargin: tab.current ? 14 : 26
        tone: tab.current ? "teal" : "wood"
        wrap: false
    }
    RedDot { id: redPoint; anchors.right: parent.right; active: false }
}
