import Orvale

LobbyEventShopCell { lobbyEvent: "Christmas_0"; tone: "blue"; token: "dongtian_21_jingyanzhi_01" }
