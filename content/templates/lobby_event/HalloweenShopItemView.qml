import Orvale

LobbyEventShopCell { lobbyEvent: "Halloween_0"; tone: "purple"; token: "wanshengjie_jingyanzhi_01" }
