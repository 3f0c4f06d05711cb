import Orvale

// One of a row of tabs; siblings switch each other off.
Toggle {
    id: tabButton

    property alias term: tabLabel.term
    property alias text: tabLabel.text
    readonly property alias label: tabLabel
    readonly property alias dot: tabDot

    radio: true
    width: 260
    height: 100

    Sprite { anchors.fill: parent; anchors.topMargin: tabButton.isOn ? 0 : 12; sprite: tabButton.isOn ? "ui_tab_teal" : "ui_tab_wood" }
    OutlinedText {
        id: tabLabel
        anchors.fill: parent; anchors.margins: 14; anchors.topMargin: tabButton.isOn ? 14 : 26
        tone: tabButton.isOn ? "teal" : "wood"
        wrap: false
    }
    RedDot { id: tabDot; anchors.right: parent.right; active: false }
}
