import Orvale

// The price button of a pack card, which has no room for the VIP points beside it.
ShopCard {
    id: packPrice

    script: "ShopItemView"
    setButtonsOnStart: false
    property real priceSize: 40

    width: 230; height: 96

    ShopPriceButton { id: purchase; card: packPrice; anchors.fill: parent; textSize: packPrice.priceSize }
}
