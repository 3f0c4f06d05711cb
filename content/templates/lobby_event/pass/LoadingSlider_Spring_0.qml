import Orvale

LobbyEventPassLoadingSlider { eventKey: "Spring_0"; barTone: "green"; tint: "#f08cb4" }
