import Orvale

// A puff of dust where a cover or an item has gone.
Node {
    Particles { sprites: ["fx_puff"]; colors: ["#fff6e0", "#f0dcb4"]; burst: 7; speed: [150, 300]; drag: 4; size: [0.45, 0.8]; endSize: 1.1; life: [0.35, 0.55] }
    Particles { sprites: ["fx_confetti"]; colors: ["#d39450", "#9c6238"]; burst: 6; speed: [260, 460]; spread: 160; gravity: 1300; drag: 1; spin: 600; endSize: 0.8 }
}
