import Orvale

BalanceBar {
    script: "BuyEnergyButton"; icon: "icon_energy"; counter: "EnergyText"

    Sprite { name: "unlimited"; script: "Recthuoli_wuqiong"; x: 108; y: 26; width: 88; height: 48; sprite: "hud_unlimited" }
    Pill {
        id: countdown
        x: 98; y: 78; width: 112; height: 36

        OutlinedText { name: "chargeTime"; script: "EnergyChargeTimeText"; anchors.fill: parent; size: 28; outline: 0; wrap: false }
    }
}
