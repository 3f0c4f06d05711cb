import Orvale

LobbyEventNotice { titleTerm: "AnniversaryNotice_Title"; tone: "red"; lobbyEvent: "Anniversary1st"; desc1: "UI_1stAnniversaryNoticeDesc" }
