import Orvale

Particles { sprites: ["fx_spark"]; colors: ["#ffffff", "#ffe27a"]; burst: 6; speed: [240, 380]; drag: 5; life: [0.3, 0.45]; size: [0.5, 0.8] }
