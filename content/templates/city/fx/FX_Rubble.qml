import Orvale

// Bits of stone.
Particles {
    script: "DespawnEffect"
    sprites: ["city_pebble"]
    colors: ["#c9c1b2", "#a39a8c", "#e2dacb"]
    burst: 7
    life: [0.55, 0.8]
    speed: [260, 480]
    size: [0.35, 0.7]
    endSize: 0.8
    radius: [35, 10]
    spread: 110
    gravity: 1200
    drag: 0.5
    spin: 400
}
