import Orvale

// The starter pack's button, while it is on sale.
LobbyButton {
    readonly property Item textTimer: timerLabel
    readonly property var tag: [soon]

    name: "starterPackButton"
    script: "StarterPackButton"
    lobbyBtnTutorialType: "StarterPack"
    active: false
    timer.active: true
    icon: "offer_starter"
    term: "Hud_StarterPack"

    OfferSoonTag { id: soon }
}
