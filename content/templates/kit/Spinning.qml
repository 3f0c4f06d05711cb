import Orvale

// A sprite that turns for as long as it is shown: the busy sign, or the rays behind a reward.
Sprite {
    id: spinning

    property real period: 1
    property string initial: "Spin"
    property var clips: [{ name: "Spin", duration: period, loop: true,
                           tracks: [{ node: spinning, linear: true, rotation: [0, -360] }] }]

    script: "Animator"
    sprite: "ui_spinner"
}
