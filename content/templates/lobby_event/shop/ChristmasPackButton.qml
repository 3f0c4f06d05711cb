import Orvale

LobbyEventPackButton { name: "christmasPackButton"; lobbyEvent: "Christmas_0"; icon: "hud_christmas_pack" }
