import Orvale

LobbyEventShopCell { lobbyEvent: "Spring_0"; token: "chuntian_22_jingyanzhi_01" }
