import Orvale

// The city's way to a Christmas multiple pack, from the moment buying the season's decorations opens it until its
// deadline, while one of its packs is left.
LobbyButton {
    property string shopKey: ""
    readonly property Item textRemainTime: timerLabel

    script: "MultiplePackButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: true
    icon: "hud_christmas_multipack"
    term: "ChristmasMultiplePack_Button"
}
