import Orvale

// The city's way to the first fan art contest, during its fortnight.
LobbyButton {
    name: "fanArtContestButton"
    script: "LobbyFirstFanArtContestButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_fan_art"
    term: "FanArt_Button"
}
