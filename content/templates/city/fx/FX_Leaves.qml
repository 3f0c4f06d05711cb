import Orvale

// Dead leaves, thrown up and fluttering down.
Particles {
    script: "DespawnEffect"
    sprites: ["city_leaf"]
    colors: ["#9aa84e", "#c99a4a", "#7c8f45", "#b8793c"]
    burst: 10
    life: [0.8, 1.3]
    speed: [200, 420]
    size: [0.45, 0.8]
    endSize: 0.8
    radius: [35, 15]
    spread: 150
    gravity: 420
    spin: 420
}
