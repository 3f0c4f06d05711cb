import Orvale

// `role` is "dadduck", "momduck" or "babyduck".
Node {
    id: duck

    property string role
    property alias sprite: swimmer.sprite
    property real beat: 2
    property var clips: [
        { name: role + "_idle", duration: beat, loop: true, tracks: [{ node: swimmer, y: [0, 0.03, 0], rotation: [-2, 3, -2] }] },
        { name: role + "_sad", duration: beat * 2, loop: true, tracks: [{ node: swimmer, rotation: [12, 17, 12], scaleY: [0.9] }] },
        { name: role + "_swim", duration: beat, loop: true,
          tracks: [{ node: swimmer, x: [0, -0.3, 0], y: [0, 0.08, 0, 0.08, 0], rotation: [-8, 8, -8] }] }]

    script: "Animator"

    Sprite { id: swimmer }
}
