import Orvale

// The folding bar of offers and events. Its children are the icons.
Node {
    id: bar

    default property alias content: icons.data
    property real openHeight: 1100
    property bool isOpen: true
    property var bgObjects: [backing]
    readonly property real foldedHeight: Math.min(550, openHeight)
    readonly property real arrowRoom: 56
    // Only where folding hides at least half an icon: an arrow that flipped and moved the bar by a sliver, as with
    // icons just over the folded height or a screen whose room is no taller than that, would seem to do nothing. The
    // bar then scrolls what its room cannot hold.
    readonly property real leastFold: 60
    readonly property bool folds: Math.min(icons.height + arrowRoom, openHeight) - foldedHeight >= leastFold

    // The height of the icons that a room holds whole: one that it would cut stands over the edge, its timer under the
    // arrow, and is left for the scroll.
    function wholeIcons(room) {
        if (icons.height <= room) return icons.height
        let fit = icons.padding
        for (let i = 0; i < icons.children.length; ++i) {
            const icon = icons.children[i]
            if (!icon.visible || icon.height <= 0) continue
            const end = icon.y + icon.height + icons.spacing
            if (end > room) break
            fit = Math.max(fit, end)
        }
        // A room that holds no icon whole shows what it can.
        return fit > icons.padding ? fit : room
    }

    // Where the bar belongs, as what stands above it grows or shrinks. While a pointer presses or rests on it (held,
    // kept by its script) it stays where the player saw it, and goes there once the pointer has left or rested: a
    // button that came into the column above moved it, and the icon under the finger with it.
    property real placeX: 0
    property real placeY: 0
    property bool held: false
    onPlaceXChanged: if (!held) x = placeX
    onPlaceYChanged: if (!held) y = placeY
    onHeldChanged: if (!held) { x = placeX; y = placeY }
    Component.onCompleted: { x = placeX; y = placeY }

    script: "LobbyIconStorage"
    width: 166
    height: icons.height <= 2 * icons.padding ? 0
          : folds ? (isOpen ? wholeIcons(openHeight - arrowRoom) + arrowRoom : Math.min(icons.height + arrowRoom, foldedHeight))
          : wholeIcons(openHeight)

    Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    children: [
        Node {
            id: backing
            anchors.fill: parent

            Pill { anchors.fill: parent; color: "#664a2c1a"; borderScale: 1.4; script: "LobbyHUDButton" }
        },
        ScrollView {
            // Wider than the bar, so that dots and tags are not cut off.
            x: -12
            width: bar.width + 24
            enabled: toggle.enabled
            height: bar.height - (bar.folds ? bar.arrowRoom : 0)

            VBox { id: icons; width: parent.width; padding: 6; spacing: 4 }
        },
        IconButton {
            id: toggle
            script: "LobbyHUDButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -16 }
            width: 68
            scale: bar.folds ? 1 : 0
            icon: bar.isOpen ? "sign_up" : "sign_down"
        }
    ]
}
