import Orvale

// Sparkles round a figure that changes its clothes.
Particles { script: "DespawnEffect"; y: 0.6; order: 20; burst: 10; rate: 30; duration: 1.2; radius: [30, 50]; speed: [40, 140] }
