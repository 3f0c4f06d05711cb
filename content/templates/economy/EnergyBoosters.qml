import Orvale

// What speeds energy up. These views also keep the energy controller informed, so the HUD has them once.
Node {
    script: "EnergyBoosterView TopHudEnergyBoosterView"

    Node {
        id: obj_EnergyBoosterTimer

        Pill {
            x: -16; y: 92; width: 110; height: 34
            color: "#e64f2c8c"

            OutlinedText { id: text_EnergyBooster; anchors.fill: parent; anchors.margins: 3; size: 26; minSize: 24; outline: 0; wrap: false }
        }
        Sprite { x: -6; y: -2; width: 46; height: 46; sprite: "hud_boost" }
    }
    Particles {
        id: fX_EnergyBooster
        x: 46; y: 50
        burst: 0; rate: 5; loop: true
        colors: ["#ffb3d1", "#ffffff"]; speed: [60, 120]; size: [0.4, 0.7]
    }
}
