import Orvale

// The city's way to a season's holiday pack, while its shop is open and a pack is on offer.
LobbyButton {
    property string lobbyEvent: ""

    script: "LobbyEventPackButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    term: "LobbyEventPack_Button"
}
