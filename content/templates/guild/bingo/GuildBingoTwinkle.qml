import Orvale

// The sparkle that a rank reward's slot wears until it flies home.
Sprite {
    id: twinkle
    x: parent.width - 52; y: -22; width: 72; height: 72
    sprite: "fx_star"; color: "#ffc21a"
    active: false

    property string initial: "Twinkle"
    property var clips: [{ name: "Twinkle", duration: 1.2, loop: true,
                           tracks: [{ node: twinkle, times: [0, 0.5, 1], scale: [0.7, 1.15, 0.7], rotation: [0, 40, 0] }] }]

    script: "Animator"
}
