import Orvale

// The burst of a merge.
Node {
    id: burst

    property string initial: "Burst"
    property var clips: [{ name: "Burst", duration: 0.45, tracks: [
        { node: wave, times: [0, 0.25, 0.6, 1], scale: [0.2, 0.3, 1.05, 1.25], alpha: [0, 1, 0.7, 0] }] }]

    script: "Animator"

    Sprite { id: wave; anchors.centerIn: parent; sprite: "fx_ring"; color: "#ffd24a" }
    Particles { sprites: ["fx_spark", "fx_star"]; colors: ["#ffffff", "#ffd24a", "#ffab2e"]; burst: 12; speed: [380, 680]; drag: 5 }
}
