import Orvale

// The points that a gain earned for the season, beside a Summer ice lolly, floating up from where they were earned.
Node {
    script: "EffetcText"
    enabled: false

    Sprite {
        anchors.right: label.left; anchors.verticalCenter: label.verticalCenter
        width: 76; height: 76; sprite: "xiatian_22_jingyanzhi_01"
    }
    OutlinedText { id: label; anchors.centerIn: parent; size: Theme.headingSize; tone: "teal" }
}
