import Orvale

LobbyEventPackButton { name: "halloweenPackButton"; lobbyEvent: "Halloween_0"; icon: "hud_halloween_pack" }
