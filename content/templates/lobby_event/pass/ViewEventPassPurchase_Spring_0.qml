import Orvale

// Spring's VIP pass, which also fills the energy and quickens producers until the season ends.
LobbyEventPassPurchaseBase {
    id: springPurchase
    dataKey: "Spring_0"
    passTone: "green"

    Card {
        width: springPurchase.contentWidth; height: 120
        Sprite { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; sprite: "icon_energy" }
        BodyText { x: 124; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 144; align: "left"; wrap: true; term: "LobbyEventPassPurchase_SpringEnergy" }
    }
}
