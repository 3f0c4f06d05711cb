import Orvale

HBox { script: "LobbyEventShopRowItemView"; property string lobbyEvent: "Christmas_0"; height: 340; spacing: 22; align: "center" }
