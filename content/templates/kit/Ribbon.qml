import Orvale

// A heading's banner.
Sprite {
    id: ribbon

    property string tone: "teal"
    property alias term: ribbonLabel.term
    property alias text: ribbonLabel.text
    readonly property alias label: ribbonLabel
    // A heading longer than the band it is given widens the band about its centre, up to this, rather than shrink
    // far below its neighbours' size: the longer languages name things at length.
    property real widest: Math.min(1060, width * 1.5)
    // The furthest right, in the ribbon's own units, that the band may reach: a band that would reach past it, as
    // under a popup's close button, widens to the left instead.
    property real reach: width + (widest - width) / 2
    readonly property real tails: 80 * borderScale

    width: 720
    height: 136
    // A ribbon lower than the drawing's keeps its tails in proportion, so that a narrow one is not all tails.
    borderScale: Math.min(1, height / 136)

    Sprite {
        id: band
        x: Math.min((parent.width - width) / 2, ribbon.reach - width)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(parent.width, Math.min(ribbon.widest, ribbonLabel.implicitWidth + 2 * ribbon.tails))
        height: parent.height
        sprite: "ui_ribbon_" + ribbon.tone
        borderScale: ribbon.borderScale

        // The band stretches between the tails, and the label keeps to the band's face.
        OutlinedText {
            id: ribbonLabel
            x: ribbon.tails; y: parent.height * 8 / 136; width: parent.width - 2 * x; height: parent.height * 92 / 136
            // A lower ribbon's heading is set smaller with it, as its tails are.
            size: Theme.titleSize * ribbon.borderScale
            tone: ribbon.tone
            wrap: false
        }
    }
}
