import Orvale

// A decoration is set down.
Node {
    property real spawnedTime: 1.4

    script: "ChangeObjectEffect"

    Particles {
        order: 2
        sprites: ["city_puff"]; colors: ["#fffaf0", "#f5e8cc"]
        burst: 7; life: [0.35, 0.6]; speed: [40, 110]; size: [0.22, 0.36]; endSize: 1.3
        radius: [70, 16]; gravity: -60; spin: 40
    }
    Particles {
        y: 0.7; order: 3
        colors: ["#ffffff", "#fff3b0", "#ffd24a"]
        burst: 8; rate: 14; duration: 0.3; life: [0.5, 0.9]; speed: [60, 200]; size: [0.35, 0.8]
        radius: [55, 55]; gravity: -80
    }
}
