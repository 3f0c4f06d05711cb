import Orvale

LobbyEventNotice { titleTerm: "SummerNotice_Title"; tone: "teal"; lobbyEvent: "Summer_0"; desc1: "UISummerNotice_Desc1"; desc2: "UISummerNotice_Desc2" }
