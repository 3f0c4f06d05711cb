import Orvale

// A ripple around the place that a hand points at. It spreads outwards from the size of a button, so that it passes
// round the words of what it points at rather than over them. At rest it holds where it is brightest: at the start of
// its round it would be unseen.
Node {
    property string initial: "Ripple"
    property var clips: [
        { name: "Ripple", duration: 1.25, loop: true, restsAt: 0.375,
          tracks: [{ node: ring, times: [0, 0.15, 0.3, 0.8, 1], scale: [0.9, 0.9, 1, 1.4, 1.4], alpha: [0, 0, 1, 0, 0] }] }
    ]

    script: "Animator"

    Sprite { id: ring; name: "ring"; anchors.centerIn: parent; sprite: "guide_ring" }
}
