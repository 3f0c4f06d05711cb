import Orvale

LobbyEventNotice { titleTerm: "SpringNotice_Title"; tone: "green"; lobbyEvent: "Spring_0"; desc1: "UISpringNotice_Desc1"; desc2: "UISpringNotice_Desc2" }
