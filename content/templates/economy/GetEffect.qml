import Orvale

// A reward's icon on its way to the HUD.
Node {
    script: "GetEffect"
    enabled: false

    Node {
        id: shine

        Sprite { anchors.centerIn: parent; width: 230; height: 230; sprite: "fx_glow"; color: "#ccfff0a8" }
        Particles { burst: 7; rate: 22; loop: true; speed: [170, 360]; life: [0.3, 0.55]; radius: [20, 20] }
    }
    Sprite { id: image; anchors.centerIn: parent; width: 140; height: 140 }
}
