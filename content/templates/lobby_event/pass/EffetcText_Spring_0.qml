import Orvale

LobbyEventPassEffectText { lobbyEvent: "Spring_0"; token: "chuntian_22_jingyanzhi_01"; tone: "green" }
