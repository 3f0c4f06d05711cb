import Orvale

// A row of Halloween's shop, of "HalloweenShopItemView" cells.
HBox { script: "LobbyEventShopRowItemView"; property string lobbyEvent: "Halloween_0"; height: 340; spacing: 22; align: "center" }
