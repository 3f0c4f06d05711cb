import Orvale

// Shows how far a running time booster reaches.
Node {
    anchors.fill: parent

    Spinning { anchors.fill: parent; anchors.margins: -130; sprite: "fx_rays"; color: "#a78bff"; period: 6 }
    Particles { x: 70; y: 70; burst: 0; rate: 8; loop: true; speed: [200, 320]; drag: 1.5; life: [0.8, 1.1]; colors: ["#d9c8ff", "#ffffff"] }
}
