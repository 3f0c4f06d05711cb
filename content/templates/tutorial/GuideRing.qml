import Orvale

// A ripple around the place that a hand points at.
Node {
    property string initial: "Ripple"
    property var clips: [
        { name: "Ripple", duration: 1.25, loop: true,
          tracks: [{ node: ring, times: [0, 0.15, 0.3, 0.8, 1], scale: [0.3, 0.3, 0.6, 1.05, 1.05], alpha: [0, 0, 1, 0, 0] }] }
    ]

    script: "Animator"

    Sprite { id: ring; anchors.centerIn: parent; sprite: "guide_ring" }
}
