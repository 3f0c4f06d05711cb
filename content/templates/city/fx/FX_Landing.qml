import Orvale

// Small puffs along the ground, where something heavy is set down.
Particles {
    script: "DespawnEffect"
    sprites: ["city_puff"]
    colors: ["#fffaf0", "#f5e8cc"]
    burst: 6
    life: [0.35, 0.6]
    speed: [30, 90]
    size: [0.22, 0.36]
    endSize: 1.3
    radius: [70, 16]
    gravity: -60
    spin: 40
}
