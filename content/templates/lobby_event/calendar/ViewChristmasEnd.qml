import Orvale

LobbyEventEnd { script: "ChristmasEndPopup"; titleTerm: "ChristmasEnd_Title"; tone: "blue"; lobbyEvent: "Christmas_0"; token: "dongtian_21_jingyanzhi_01" }
