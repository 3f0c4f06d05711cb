import Orvale

// A part with the Animation style: it springs up like a jelly, or shudders and caves in.
Part {
    id: part

    property var clips: [
        { name: "Appear", duration: 0.9, tracks: [
            { node: part, times: [0, 0.3, 0.5, 0.7, 0.85, 1], alpha: [0, 1, 1, 1, 1, 1],
              scaleX: [0.5, 0.9, 1.1, 0.96, 1.02, 1], scaleY: [0, 1.18, 0.9, 1.05, 0.98, 1] }] },
        { name: "Disappear", duration: 0.7, tracks: [
            { node: part, times: [0, 0.12, 0.24, 0.36, 0.48, 1], rotation: [0, 3, -3, 3, 0, 0],
              scaleX: [1, 1, 1, 1, 0.96, 1.2], scaleY: [1, 1, 1, 1, 1.06, 0], alpha: [1, 1, 1, 1, 1, 0] }] }]

    script: "Animator"
}
