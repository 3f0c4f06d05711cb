import Orvale

// The points that a gain earned for the season, beside a Summer ice lolly, floating up from where they were earned,
// with a mark while the season's multiplier runs.
Node {
    script: "EffectText_LobbyEvent"
    enabled: false

    Sprite {
        anchors.right: label.left; anchors.verticalCenter: label.verticalCenter
        width: 76; height: 76; sprite: "xiatian_22_jingyanzhi_01"
    }
    OutlinedText { id: label; anchors.centerIn: parent; size: Theme.headingSize; tone: "teal" }
    Pill {
        id: multiple
        active: false
        anchors.left: label.right; anchors.leftMargin: 8; anchors.verticalCenter: label.verticalCenter
        width: multipleText.width + 28; height: 52
        OutlinedText { id: multipleText; anchors.centerIn: parent; size: 30; tone: "teal"; wrap: false; term: "LobbyEvent_MultipleMark" }
    }
}
