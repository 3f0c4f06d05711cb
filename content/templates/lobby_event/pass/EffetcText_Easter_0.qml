import Orvale

LobbyEventPassEffectText { lobbyEvent: "Easter_0"; token: "fuhuojie_22_jingyanzhi_01"; tone: "gold" }
