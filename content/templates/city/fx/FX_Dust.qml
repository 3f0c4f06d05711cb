import Orvale

// The cloud in which a ruin vanishes.
Particles {
    script: "DespawnEffect"
    sprites: ["city_puff"]
    colors: ["#e6fffaf0", "#e6f7ead0", "#e6ecdab6"]
    burst: 9
    life: [0.6, 1.0]
    speed: [90, 230]
    size: [0.4, 0.7]
    endSize: 1.35
    radius: [45, 22]
    gravity: -90
    spin: 40
}
