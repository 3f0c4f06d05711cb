import Orvale

LobbyEventPassLoadingSlider { eventKey: "Easter_0"; barTone: "purple"; tint: "#f2c94c" }
