import Orvale

// Drops of water over a small fountain.
Particles {
    y: 0.75; order: 2
    sprites: ["fx_dot"]; colors: ["#e0ffffff", "#d0bfeeff"]
    burst: 0; rate: 6; loop: true
    life: [0.5, 0.8]; speed: [70, 130]; size: [0.18, 0.3]; radius: [18, 6]
    spread: 110; gravity: 320; drag: 0.5
}
