import Orvale

// A card of one width: name, picture, stock and price, from top to bottom.
ShopCard {
    id: tile

    property string tone: "cream"
    property color glow: "#ffe08a"
    readonly property alias slot: item
    readonly property alias purchase: priceButton
    property bool named: title !== ""
    // Shorter, its picture and price button smaller, in the flash sale on a short screen.
    property bool compact
    // A card that tells a store product's VIP points keeps its corner above the picture for them.
    property real pictureTop: named ? 54 : earnsVipPoints ? 36 : compact ? 10 : 18
    property real pictureBottom: priceButton.y - (stock !== "" ? (compact ? 28 : 32) : 6)

    height: compact ? 250 : 334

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
        x: 28; y: priceButton.y - height; width: parent.width - 56; height: tile.compact ? 34 : 38
        size: 28; wrap: false
        color: Theme.ink
        text: tile.stock
        active: !tile.soldOut
    }
    LobbyEventBadges { name: "shopEventPoints"; lobbyEventEarnType: "ShopPurchase"; anchors.right: parent.right; anchors.rightMargin: 10; y: tile.pictureTop }
    ShopBotanicalPassSelector { x: 14; y: tile.pictureTop; active: tile.periodicalPass }
    // The VIP points in the corner above the picture, hiding none of what the card sells.
    ShopVipPoints { id: vipPoints; card: tile; x: parent.width - width + 8; y: -12; scale: 0.9; active: tile.earnsVipPoints && !tile.named }
    ShopPriceButton { id: priceButton; card: tile; x: 20; y: parent.height - height - (tile.compact ? 12 : 16); width: parent.width - 40; height: tile.compact ? 80 : 96 }
    ShopSaleTag { card: tile; x: -14; y: -14; width: 116 }
    // Beside the VIP points where they take the corner.
    RedDot { name: "newMark"; x: parent.width - (vipPoints.active ? 190 : 36); y: -8; width: 42; active: tile.isNew }
}
