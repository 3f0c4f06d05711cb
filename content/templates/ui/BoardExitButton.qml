import Orvale

// Back from a board to the town. It is larger on a board that has no shop.
HudButton {
    property bool besideShop: true
    property Item shopPanel

    script: "MoveToLobbyHUDButton MoveToMainHUDButton"
    width: besideShop ? 150 : 164
    height: width + 10
    icon: "hud_town"
    term: "Hud_Town"
}
