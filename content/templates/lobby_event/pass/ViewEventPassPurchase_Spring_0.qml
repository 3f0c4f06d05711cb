import Orvale

// Spring's VIP pass, which also fills the energy and quickens producers until the season ends.
LobbyEventPassPurchaseBase {
    dataKey: "Spring_0"
    passTone: "green"
    energyTerm: "LobbyEventPassPurchase_SpringEnergy"
}
