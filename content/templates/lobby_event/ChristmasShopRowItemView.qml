import Orvale

// A row of Christmas's shop, of "UIItemChristmasShop" cells.
HBox { script: "LobbyEventShopRowItemView"; property string lobbyEvent: "Christmas_0"; height: 340; spacing: 22; align: "center" }
