import Orvale

LobbyButton {
    readonly property Item redDot: dot

    name: "lobbyShopButton"
    script: "ShopButton"
    icon: "hud_shop"
    term: "Shop_Button"
    image.grey: lock.active

    Sprite { id: lock; x: parent.width - 64; y: -2; width: 64; height: 64; sprite: "ui_lock" }
}
