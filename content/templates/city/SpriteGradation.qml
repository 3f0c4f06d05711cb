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
        rate: 110
        life: [0.35, 0.8]
        speed: [15, 90]
        size: [0.35, 0.95]
        gravity: 120
    }
}
