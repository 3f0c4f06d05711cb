import Orvale

// What an action earns for an event: its token and the points, with the factor while the multiplier applies.
Pill {
    id: badge

    property string lobbyEvent
    property string token
    property string lobbyEventEarnType: "None"
    property var textMultiples: [factorText]
    // A tight place, such as an order slot, takes a smaller token and text.
    property real tokenSize: 48
    property real textSize: 30

    script: "CanEarnEventPointView"
    width: 150
    height: 52
    color: "#e6fff6e0"

    Sprite { x: 2; anchors.verticalCenter: parent.verticalCenter; width: badge.tokenSize; height: badge.tokenSize; sprite: badge.token }
    OutlinedText { id: textPoint; x: badge.tokenSize + 2; width: parent.width - badge.tokenSize - 8; height: parent.height; size: badge.textSize; minSize: badge.textSize / 2; wrap: false }
    Pill {
        id: goMultiple
        x: parent.width - 26; y: -20; width: 64; height: 40
        color: "#e6d9482b"
        active: false
        Label { id: factorText; anchors.centerIn: parent; size: 24; color: "white"; wrap: false }
    }
}
