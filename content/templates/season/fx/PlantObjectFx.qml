import Orvale

// A rare plant of the season, swaying a little among glints, as the book and the notices show it.
Node {
    id: fx

    property string plant: ""
    property real plantSize: 240
    property color tint: "white"

    width: 0
    height: 0

    Particles {
        colors: ["#ffffff", "#fff3b0", fx.tint]
        rate: 3
        life: [1.2, 2]
        speed: [10, 40]
        size: [0.3, 0.6]
        radius: [140, 120]
        gravity: -20
    }
    Sprite {
        id: plantImage

        property string initial: "Sway"
        property var clips: [{ name: "Sway", duration: 3.2, loop: true, decoration: true, tracks: [{ node: plantImage, rotation: [0, 3, 0, -3, 0] }] }]

        script: "Animator"
        x: -fx.plantSize / 2; y: -fx.plantSize / 2; width: fx.plantSize; height: fx.plantSize
        sprite: fx.plant
    }
}
