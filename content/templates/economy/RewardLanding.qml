import Orvale

// A ring and a shower of sparks where a reward lands.
Node {
    property string initial: "Land"
    property var clips: [{ name: "Land", duration: 0.6,
                           tracks: [{ node: ring, times: [0, 0.6, 1], scale: [0.3, 1.3, 1.4], alpha: [1, 0, 0] }] }]

    script: "Animator OneShotEffect"

    Sprite { id: ring; anchors.centerIn: parent; width: 220; height: 220; sprite: "fx_ring"; color: "#fff3b0" }
    Particles { burst: 16; speed: [380, 760]; life: [0.35, 0.55]; size: [0.7, 1.3]; gravity: 500 }
}
