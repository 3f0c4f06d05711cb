import Orvale

// The city's way to a Christmas shop package, from the moment buying the season's decorations opens it until its
// deadline.
LobbyButton {
    property string shopKey: ""
    readonly property Item textRemainTime: timerLabel

    script: "LobbyEventShopPackButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: true
    icon: "hud_christmas_shoppack"
    term: "ChristmasShopPack_Button"
}
