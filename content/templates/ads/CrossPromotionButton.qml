import Orvale

// Another game of the maker, offered in the city while the player is out of energy.
LobbyButton {
    name: "crossPromotionButton"
    script: "CrossPromotionLobbyHUDButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "promo_panel_default"
    term: "CrossPromotion_Button"
}
