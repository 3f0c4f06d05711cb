import Orvale

LobbyEventNotice { titleTerm: "EasterNotice_Title"; tone: "gold"; lobbyEvent: "Easter_0"; desc1: "UIEasterNotice_Desc1"; desc2: "UIEasterNotice_Desc2" }
