import Orvale

// Petals from a new plant.
Particles {
    script: "DespawnEffect"
    sprites: ["city_leaf"]
    colors: ["#ffb3cc", "#ffffff", "#ffe45c", "#8fd95a"]
    burst: 7
    life: [0.7, 1.2]
    speed: [140, 300]
    size: [0.3, 0.55]
    endSize: 0.8
    radius: [35, 20]
    spread: 170
    gravity: 300
    spin: 360
}
