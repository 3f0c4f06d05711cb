import Orvale

// The standard popup: a titled panel over a dimmed screen. Its children are stacked and centred, take no anchors,
// and give the panel its height; `contentWidth` is the room they have. For a free layout, give it one sized Node.
// Name its class in `script` ("BasePopup" if it has none of its own).
View {
    id: dialog

    default property alias content: dialogBody.data
    property alias titleTerm: dialogRibbon.term
    property alias tone: dialogRibbon.tone
    property alias spacing: dialogBody.spacing
    property bool closable: true
    property real panelWidth: 920
    readonly property real contentWidth: panelWidth - 120
    // The most that the children may take together, so that the panel fits under the top HUD.
    readonly property real maxContentHeight: height - 2 * Theme.topHudHeight - 260
    readonly property var title: dialogRibbon.label
    readonly property alias closeButton: close
    // On a laptop's short screen the canvas is short, and a panel taller than the room under the top HUD is drawn
    // smaller, whole, its band and close button clear of the HUD.
    readonly property real fitScale: Math.min(1, (height - 2 * Theme.topHudHeight + 40) / (panel.height + 80 + dialogRibbon.grown / 2))

    scale: fitScale

    Scrim {
        Button { name: "outside"; anchors.fill: parent; active: dialog.closable; script: "ButtonHidePopup"; pressScale: 1 }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: dialog.panelWidth
        height: dialogBody.y + dialogBody.height + 72

        // A title on two lines grows its band down into the panel, and the children make way for it.
        VBox { id: dialogBody; x: 60; y: 116 + dialogRibbon.grown / 2; width: dialog.contentWidth; spacing: Theme.gap; align: "center" }
        // A long title widens its band, clear of the close button: to the left, as far past the panel's edge as the
        // button stands past the other, and a gap short of the window's, so that its tail is never cut. Longer still,
        // it takes a second line.
        Ribbon {
            id: dialogRibbon
            anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: Math.min(760, parent.width - 190)
            wraps: true
            reach: close.x - Theme.gap / 2 - x
            widest: reach + x + Math.max(0, Math.min(40, (dialog.width - parent.width) / 2 - Theme.gap))
        }
        Trimmings { x: -50; y: -76 }
        CloseButton { id: close; script: "ButtonHidePopup"; x: parent.width - 84; y: -26; active: dialog.closable }
    }
}
