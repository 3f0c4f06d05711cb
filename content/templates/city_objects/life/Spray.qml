import Orvale

// The mist at the foot of falling water.
Particles {
    order: 2
    sprites: ["fx_puff", "fx_dot"]; colors: ["#d0ffffff", "#c0d8f4ff"]
    burst: 0; rate: 11; loop: true
    life: [0.7, 1.2]; speed: [50, 130]; size: [0.35, 0.7]; radius: [55, 8]
    spread: 130; gravity: 90; drag: 1; spin: 40
}
