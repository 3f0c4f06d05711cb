import Orvale

// A ring and a shower of sparks where a reward lands.
Node {
    property string initial: "Land"
    property var clips: [{ name: "Land", duration: 0.6,
                           tracks: [{ node: ring, times: [0, 0.6, 1], scale: [0.3, 1.3, 1.4], alpha: [1, 0, 0] }] }]

    script: "Animator OneShotEffect"

    Sprite { id: ring; anchors.centerIn: parent; width: 150; height: 150; sprite: "fx_ring"; color: "#fff3b0" }
    Particles { burst: 12; speed: [260, 520]; life: [0.35, 0.55]; size: [0.5, 0.9]; gravity: 500 }
}
