import Orvale

LobbyEventNotice { script: "HalloweenNoticePopup"; titleTerm: "HalloweenNotice_Title"; tone: "purple"; lobbyEvent: "Halloween_0"; desc1: "HalloweenNotice_Desc1"; desc2: "HalloweenNotice_Desc2" }
