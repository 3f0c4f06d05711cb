import Orvale

// Drops of water.
Particles {
    script: "DespawnEffect"
    sprites: ["city_mote"]
    colors: ["#ffffff", "#bdf0fb", "#7fdcf0"]
    burst: 16
    life: [0.5, 0.8]
    speed: [220, 440]
    size: [0.4, 0.8]
    endSize: 0.5
    radius: [45, 14]
    spread: 70
    gravity: 1100
    drag: 0.4
}
