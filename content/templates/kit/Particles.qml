import Orvale

// A burst or a stream of sprites. Lengths are canvas units, in the town too; a pair is a range.
Node {
    property var sprites: ["fx_spark"]
    property var colors: ["#fff3b0", "#ffd24a"]
    property int burst: 12
    // Particles a second, for `duration` seconds or, with `loop`, until stopped.
    property real rate: 0
    property real duration: 0
    property bool loop: false
    property bool autoPlay: true
    property var life: [0.45, 0.8]
    property var speed: [180, 420]
    property var size: [0.6, 1.1]
    property real endSize: 0.3
    // Half the width and height of the box in which they are born.
    property var radius: [0, 0]
    // Degrees, anticlockwise from the right.
    property real direction: 90
    property real spread: 360
    property real gravity: 0
    property real drag: 3
    property real spin: 180

    script: "ParticleSystem"
}
