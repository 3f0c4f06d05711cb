import Orvale

// Splinters of wood.
Particles {
    script: "DespawnEffect"
    sprites: ["city_chip"]
    colors: ["#d9a562", "#a9733f", "#ecc88a"]
    burst: 9
    life: [0.55, 0.85]
    speed: [260, 480]
    size: [0.45, 0.8]
    endSize: 0.8
    radius: [35, 10]
    spread: 120
    gravity: 1100
    drag: 0.6
    spin: 700
}
