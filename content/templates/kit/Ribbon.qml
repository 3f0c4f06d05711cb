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

    // The tails keep their width and the band stretches with the height, so the label follows the band's face.
    OutlinedText {
        id: ribbonLabel
        x: 80; y: parent.height * 8 / 136; width: parent.width - 160; height: parent.height * 92 / 136
        size: Theme.titleSize
        tone: ribbon.tone
        wrap: false
    }
}
