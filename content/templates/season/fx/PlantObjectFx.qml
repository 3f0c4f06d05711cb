import Orvale

// The glow of a rare plant's season: a slow halo with a few glints, behind whatever shows the plant.
Node {
    id: fx

    property color tint: "white"

    width: 0
    height: 0

    Sprite {
        id: halo

        property string initial: "Turn"
        property var clips: [{ name: "Turn", duration: 12, loop: true, decoration: true, tracks: [{ node: halo, rotation: [0, 360] }] }]

        script: "Animator"
        x: -180; y: -180; width: 360; height: 360
        sprite: "season_plant_glow"
        color: fx.tint
    }
    Particles {
        colors: ["#ffffff", "#fff3b0", fx.tint]
        rate: 3
        life: [1.2, 2]
        speed: [10, 40]
        size: [0.3, 0.6]
        radius: [140, 120]
        gravity: -20
    }
}
