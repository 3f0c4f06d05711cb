import Orvale

// The city's button of an opened targeted offer, with the mark of its main currency and its time left. The pool
// makes one for each opened offer.
LobbyButton {
    id: offerButton

    readonly property var goJewelList: [jewel]
    readonly property var goCoinList: [coin]
    readonly property var goEnergyList: [energy]
    readonly property var textTimes: [timerLabel]
    readonly property var tag: [soon]

    script: "ShopItemAdvancedButton ShopViewAdvancedButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: true
    term: "Hud_Offer"

    Sprite { id: jewel; x: offerButton.width - 52; y: 6; width: 50; height: 50; sprite: "icon_diamond"; active: false }
    Sprite { id: coin; x: offerButton.width - 52; y: 6; width: 50; height: 50; sprite: "icon_coin"; active: false }
    Sprite { id: energy; x: offerButton.width - 52; y: 6; width: 50; height: 50; sprite: "icon_energy"; active: false }
    OfferSoonTag { id: soon }
}
