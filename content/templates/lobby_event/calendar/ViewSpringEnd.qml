import Orvale

LobbyEventEnd { script: "SpringEndPopup"; titleTerm: "SpringEnd_Title"; tone: "green"; lobbyEvent: "Spring_0"; token: "chuntian_22_jingyanzhi_01" }
