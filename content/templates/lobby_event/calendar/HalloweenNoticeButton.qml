import Orvale

// Halloween's notice in the city, before Halloween begins.
LobbyEventNoticeButton { script: "HalloweenNoticeButton"; lobbyEvent: "Halloween_0"; lobbyEventNoticeView: "Default" }
