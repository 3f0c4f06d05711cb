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
    // A ribbon lower than the drawing's keeps its tails in proportion, so that a narrow one is not all tails.
    borderScale: Math.min(1, height / 136)

    // The band stretches between the tails, and the label keeps to the band's face.
    OutlinedText {
        id: ribbonLabel
        x: 80 * ribbon.borderScale; y: parent.height * 8 / 136; width: parent.width - 2 * x; height: parent.height * 92 / 136
        size: Theme.titleSize
        tone: ribbon.tone
        wrap: false
    }
}
