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
    // A heading too long for the band at its widest takes a second line, the band growing taller about its middle
    // to hold it, where what stands under the ribbon makes way for it (`grown`); elsewhere it shrinks to fit.
    property bool wraps: false
    readonly property real tails: 80 * borderScale
    // The face rounds off where the tails meet it: the letters keep this far inside it.
    readonly property real inset: 20 * borderScale
    readonly property bool twoLines: wraps && ribbonLabel.implicitWidth > widest - 2 * (tails + inset)
    // How much taller than the ribbon the band is drawn.
    readonly property real grown: twoLines ? ribbonLabel.size * 1.2 : 0

    width: 720
    height: 136
    // A ribbon lower than the drawing's keeps its tails in proportion, so that a narrow one is not all tails.
    borderScale: Math.min(1, height / 136)

    Sprite {
        id: band
        x: Math.min((parent.width - width) / 2, ribbon.reach - width)
        anchors.verticalCenter: parent.verticalCenter
        // Two lines share the heading about evenly, rather than leave a word alone on the second.
        width: Math.max(parent.width, Math.min(ribbon.widest, ribbonLabel.implicitWidth * (ribbon.twoLines ? 0.6 : 1) + 2 * (ribbon.tails + ribbon.inset)))
        height: parent.height + ribbon.grown
        sprite: "ui_ribbon_" + ribbon.tone
        borderScale: ribbon.borderScale

        // The band stretches between the tails, and the label keeps to the band's face.
        OutlinedText {
            id: ribbonLabel
            x: ribbon.tails + ribbon.inset; width: parent.width - 2 * x
            y: ribbon.height * 8 / 136; height: ribbon.height * 92 / 136 + ribbon.grown
            // A lower ribbon's heading is set smaller with it, as its tails are.
            size: Theme.titleSize * ribbon.borderScale
            tone: ribbon.tone
            wrap: ribbon.twoLines
        }
    }
}
