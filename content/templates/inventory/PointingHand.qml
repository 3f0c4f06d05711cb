import Orvale

// A hand that taps, or with `dragging` carries something in from above. Its fingertip is at its own x and y.
Node {
    id: pointer

    property bool dragging: false
    property string initial: dragging ? "Drag" : "Tap"
    property var clips: [
        { name: "Tap", duration: 1.25, loop: true,
          tracks: [{ node: glove, times: [0, 0.2, 0.4, 1], scale: [1, 0.8, 1, 1] }] },
        { name: "Drag", duration: 1.6, loop: true,
          tracks: [{ node: glove, times: [0, 0.15, 0.75, 1], x: [220, 220, 0, 0], y: [420, 420, 0, 0], alpha: [0, 1, 1, 0] }] }
    ]

    script: "Animator"
    ignoreLayout: true

    Sprite { id: glove; sprite: "inventory_hand"; x: -30; y: -12; pivot: Qt.point(0.25, 0.9) }
}
