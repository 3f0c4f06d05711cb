import Orvale

Particles {
    order: 2
    sprites: ["fx_puff"]; colors: ["#b0ffffff"]
    burst: 0; rate: 1.3; loop: true
    life: [2.4, 3.2]; speed: [36, 48]; size: [0.22, 0.3]; endSize: 2.6
    direction: 75; spread: 16; drag: 0; spin: 20
}
