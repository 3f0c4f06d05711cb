import Orvale

// A heading's banner.
Sprite {
    id: ribbon

    property string tone: "teal"
    property alias term: ribbonLabel.term
    property alias text: ribbonLabel.text
    readonly property alias label: ribbonLabel

    sprite: "ui_ribbon_" + tone
    width: 720
    height: 136

    OutlinedText {
        id: ribbonLabel
        x: 80; y: 8; width: parent.width - 160; height: 92
        size: Theme.titleSize
        tone: ribbon.tone
        wrap: false
    }
}
