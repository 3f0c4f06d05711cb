import Orvale

LobbyEventPassLoadingSlider { eventKey: "Easter_0"; barTone: "gold"; tint: "#f2c94c" }
