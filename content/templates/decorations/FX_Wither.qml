import Orvale

// A bed's flowers drop their petals.
Node {
    property real spawnedTime: 1.6

    script: "ChangeObjectEffect"

    Particles {
        y: 0.4; order: 3
        sprites: ["city_leaf"]; colors: ["#c9a26b", "#a8794a", "#d9c08c"]
        burst: 14; life: [0.8, 1.3]; speed: [60, 180]; size: [0.3, 0.55]; endSize: 0.8
        radius: [60, 20]; spread: 170; gravity: 220; spin: 300
    }
}
