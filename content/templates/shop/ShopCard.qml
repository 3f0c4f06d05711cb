import Orvale

// What ShopItemView tells every kind of card. It has no look: a kind binds to these, names its script, and has a
// ShopPriceButton `purchase`.
Node {
    property string title
    property string stock
    property string price
    property string priceIcon
    property string formerPrice
    property string saleRate
    property string saleCaption
    property string timeLeft
    property bool earnsVipPoints
    property bool buttonOn: true
    property bool byAd
    property bool soldOut
    property bool isNew
    property bool pointedAt
    property bool periodicalPass

    // What a kind or its holder tells ShopItemView.
    property var itemInfos: []
    property bool hasTimer: false
    property bool setButtonsOnStart: true

    width: 300
    height: 334
}
