import Orvale

// Confetti over the whole screen.
Node {
    id: shower

    property string initial: "Fall"
    property var clips: [{ name: "Fall", duration: 3 }]

    script: "Animator OneShotEffect"
    anchors.fill: parent

    Particles {
        x: shower.width / 2; y: shower.height * 0.75
        sprites: ["fx_confetti"]
        colors: ["#ff6f61", "#ffd24a", "#5ff0e0", "#a271e6", "#8fd46b"]
        burst: 70; life: [1.8, 2.8]; speed: [900, 2200]; spread: 70; radius: [380, 0]
        gravity: 900; drag: 1.8; spin: 700; size: [1, 1.6]; endSize: 1
    }
}
