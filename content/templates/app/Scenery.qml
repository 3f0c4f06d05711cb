import Orvale

// A sprite of the town that stands with the middle of its lower edge at x and y.
Node {
    id: scenery

    property string kind
    property real zoom: 1
    property bool ruined: false

    Sprite {
        x: -width / 2; y: -height
        pivot: Qt.point(0.5, 0)
        scale: scenery.zoom
        sprite: "town_" + scenery.kind + (scenery.ruined ? "_ruined" : "")
    }
}
