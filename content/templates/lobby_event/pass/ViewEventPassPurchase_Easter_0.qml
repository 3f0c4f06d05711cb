import Orvale

// Easter's VIP pass.
LobbyEventPassPurchaseBase {
    dataKey: "Easter_0"
    passTone: "gold"
}
