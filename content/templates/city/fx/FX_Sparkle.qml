import Orvale

// The glitter of something new.
Particles {
    script: "DespawnEffect"
    colors: ["#ffffff", "#fff3b0", "#ffd24a"]
    burst: 6
    rate: 14
    duration: 0.4
    life: [0.5, 0.9]
    speed: [30, 130]
    size: [0.35, 0.8]
    radius: [65, 50]
    gravity: -80
}
