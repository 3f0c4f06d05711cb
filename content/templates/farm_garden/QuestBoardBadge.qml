import Orvale

// A season's badge on an order: CanEarnEventPoint at the order's size, its places written out rather than bound, since
// a board makes forty-five of them at once.
Pill {
    id: badge

    property string lobbyEvent
    property string token
    property string lobbyEventEarnType: "None"
    property var textMultiples: [factorText]

    script: "CanEarnEventPointView"
    width: 84
    height: 40
    color: "#e6fff6e0"

    Sprite { x: 2; y: 1; width: 38; height: 38; sprite: badge.token }
    OutlinedText { id: textPoint; x: 40; width: 38; height: 40; size: 26; minSize: 24; wrap: false }
    Pill {
        id: goMultiple
        x: 58; y: -20; width: 64; height: 40
        color: "#e6d9482b"
        active: false
        Label { id: factorText; anchors.centerIn: parent; size: 24; color: "white"; wrap: false }
    }
}
