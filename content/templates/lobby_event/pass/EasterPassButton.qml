import Orvale

LobbyEventPassButton { name: "easterPassButton"; lobbyEvent: "Easter_0"; icon: "hud_easter_pass"; term: "LobbyEventPass_Button_Easter_0"; passTone: "gold" }
