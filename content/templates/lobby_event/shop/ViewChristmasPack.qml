import Orvale

LobbyEventPack { script: "ChristmasPackPopup"; season: "Christmas_0"; tone: "blue" }
