import Orvale

// A card of one width: name, picture, stock and price, from top to bottom.
ShopCard {
    id: tile

    property string tone: "cream"
    property color glow: "#ffe08a"
    readonly property alias slot: item
    readonly property alias purchase: priceButton
    property bool named: title !== ""
    property real pictureTop: named ? 54 : 18
    property real pictureBottom: priceButton.y - (stock !== "" ? 32 : 6)

    itemInfos: [item]

    Card { anchors.fill: parent; tone: tile.soldOut ? "grey" : tile.tone }
    Sprite { anchors.centerIn: item; width: 280; height: item.height + 60; fit: false; sprite: "fx_glow"; color: tile.glow; active: !tile.soldOut }
    BodyText { x: 16; y: 12; width: parent.width - 32; height: 44; size: 32; wrap: false; text: tile.title; active: tile.named }
    ShopItemSlot {
        id: item
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.pictureTop
        width: tile.pictureBottom - tile.pictureTop
        image.grey: tile.soldOut
    }
    CaptionText {
        name: "stock"
        x: 28; y: priceButton.y - 38; width: parent.width - 56; height: 38
        size: 28; wrap: false
        color: Theme.ink
        text: tile.stock
        active: !tile.soldOut
    }
    LobbyEventBadges { name: "shopEventPoints"; lobbyEventEarnType: "ShopPurchase"; anchors.right: parent.right; anchors.rightMargin: 10; y: tile.pictureTop }
    ShopBotanicalPassSelector { x: 14; y: tile.pictureTop; active: tile.periodicalPass }
    ShopPriceButton { id: priceButton; card: tile; x: 20; y: parent.height - height - 16; width: parent.width - 40 }
    ShopSaleTag { card: tile; x: -14; y: -14; width: 116 }
    RedDot { name: "newMark"; x: parent.width - 36; y: -8; width: 42; active: tile.isNew }
}
