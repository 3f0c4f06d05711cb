import Orvale

LobbyEventPassButton { name: "springPassButton"; lobbyEvent: "Spring_0"; icon: "hud_spring_pass"; term: "LobbyEventPass_Button_Spring_0"; passTone: "green" }
