import Orvale

LobbyEventPack { script: "HalloweenPackPopup"; season: "Halloween_0"; tone: "purple" }
