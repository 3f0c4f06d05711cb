import Orvale

LobbyEventShopCell { lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01" }
