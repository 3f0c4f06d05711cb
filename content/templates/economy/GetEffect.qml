import Orvale

// A reward's icon on its way to the HUD.
Node {
    script: "GetEffect"
    enabled: false

    Node {
        id: shine

        Sprite { anchors.centerIn: parent; width: 340; height: 340; sprite: "fx_glow"; color: "#fff3b8" }
        Spinning { anchors.centerIn: parent; width: 320; height: 320; sprite: "fx_rays"; color: "#ffffff"; period: 4 }
        Node {
            id: escort

            Repeater {
                model: 6

                Sprite { width: 70 - index * 4; height: width }
            }
        }
        Particles { burst: 7; rate: 22; loop: true; speed: [170, 360]; life: [0.3, 0.55]; radius: [20, 20] }
    }
    Sprite { id: image; anchors.centerIn: parent; width: 140; height: 140 }
}
