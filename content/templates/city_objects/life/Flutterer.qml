import Orvale

// A butterfly or a bee, on a figure of eight round its place.
Node {
    id: flutterer

    property alias sprite: insect.sprite
    property alias color: insect.color
    property real reach: 0.9
    property real period: 9
    property string initial: "Roam"
    property var clips: [{ name: "Roam", duration: period, loop: true, tracks: [{
        node: flight,
        x: [0, 0.7, 1, 0.6, 0, -0.7, -1, -0.6, 0].map(step => step * reach),
        y: [0, 0.45, 0.1, -0.3, 0.05, 0.5, 0, -0.35, 0].map(step => step * reach),
        rotation: [-25, -15, 10, 25, 25, 15, -10, -25, -25] }] }]

    script: "Animator"

    Node {
        id: flight

        property string initial: "Flap"
        property var clips: [{ name: "Flap", duration: flutterer.period / 28, loop: true,
                               tracks: [{ node: insect, scaleX: [1, 0.45, 1], y: [0, 0.03, 0] }] }]

        script: "Animator"

        Sprite { id: insect; sprite: "life_butterfly"; order: 2 }
    }
}
