import Orvale

// Blocks the screen while the game waits for the network.
Node {
    script: "Indicator"
    injectId: "Indicator"
    anchors.fill: parent
    raycast: true
    active: false

    Pill {
        anchors.centerIn: parent
        width: 220
        height: 220
        borderScale: 2
        color: "#f04a2c1a"

        Spinning { anchors.centerIn: parent; width: 140; height: 140 }
    }
}
