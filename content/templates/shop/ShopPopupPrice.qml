import Orvale

// A card that is only its button, for a popup that shows the goods itself.
ShopCard {
    id: popupPrice

    script: "ShopItemView"
    setButtonsOnStart: false
    width: 440; height: 124

    ShopPriceButton { id: purchase; card: popupPrice; anchors.fill: parent }
    ShopVipPoints { card: popupPrice; x: parent.width + 20; y: 28 }
}
