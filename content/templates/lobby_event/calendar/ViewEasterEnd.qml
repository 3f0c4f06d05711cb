import Orvale

LobbyEventEnd { script: "EasterEndPopup"; titleTerm: "EasterEnd_Title"; tone: "gold"; lobbyEvent: "Easter_0"; token: "fuhuojie_22_jingyanzhi_01" }
