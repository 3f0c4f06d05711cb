import Orvale

// The cloud in which a ruin vanishes.
Particles {
    script: "DespawnEffect"
    sprites: ["city_puff"]
    colors: ["#fff6e0", "#f0e0c0", "#e2cfa8"]
    burst: 9
    life: [0.6, 1.0]
    speed: [70, 190]
    size: [0.5, 0.85]
    endSize: 1.35
    radius: [45, 22]
    gravity: -90
    spin: 40
}
