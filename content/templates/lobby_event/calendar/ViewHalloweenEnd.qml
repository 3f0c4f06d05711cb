import Orvale

LobbyEventEnd { script: "HalloweenEndPopup"; titleTerm: "HalloweenEnd_Title"; tone: "purple"; lobbyEvent: "Halloween_0"; token: "wanshengjie_jingyanzhi_01"; energy: 100 }
