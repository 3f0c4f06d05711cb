import Orvale

LobbyEventEnd { titleTerm: "SummerEnd_Title"; tone: "teal"; lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01" }
