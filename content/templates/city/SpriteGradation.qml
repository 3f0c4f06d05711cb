import Orvale

// The sparkling edge of a wipe.
Node {
    script: "SpriteGradation DespawnEffect"

    Particles {
        id: edgeParticles
        order: 5
        sprites: ["fx_spark", "fx_spark", "city_mote"]
        colors: ["#ffffff", "#fff3b0", "#ffd24a"]
        autoPlay: false
        loop: true
        burst: 0
        rate: 130
        life: [0.45, 1.25]
        speed: [20, 220]
        size: [0.35, 1.1]
        gravity: 260
    }
}
