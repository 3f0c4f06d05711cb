import Orvale

// The in-app flash sale: the time left of the sale, or until the next, with a red dot once one has begun.
LobbyButton {
    readonly property Item textRemainTime: timerLabel
    readonly property Item redDot: dot
    readonly property var tag: [soon]

    name: "flashSaleButton"
    script: "ShopInAppFlashSaleButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: timerLabel.text !== ""
    icon: "hud_flash_sale"
    term: "Hud_FlashSale"

    OfferSoonTag { id: soon }
}
