import Orvale

// One pack of a multi-pack: its rewards, its price, and a tick once it is bought.
Card {
    id: card

    property string picture: "shop_pack_1"
    property bool compact: false
    readonly property real cellWidth: compact ? 98 : 118
    // A compact card's amounts and price are set a size down, all alike, so that a long one need not shrink; its
    // amounts take the cell's width nearly to its rim, so that a four-figure one reads where a short screen lifts it.
    readonly property real amountSize: compact ? 26 : 34
    readonly property real amountMargin: compact ? 6 : 12
    readonly property var itemInfos: [cell0, cell1, cell2]
    readonly property var goPurchasable: [glow]
    readonly property var goPurchased: [bought]

    script: "MultipleShopPackItemView"
    width: compact ? 214 : 262; height: 560
    tone: "cream"

    Sprite { id: glow; anchors.horizontalCenter: parent.horizontalCenter; y: -10; width: 250; height: 220; fit: false; sprite: "fx_glow"; color: "#ffe08a" }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: card.compact ? 150 : 170; height: width; sprite: card.picture }
    VBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        spacing: 4

        HBox {
            spacing: 6

            PackCell { id: cell0; label.anchors.leftMargin: card.amountMargin; label.anchors.rightMargin: card.amountMargin; width: card.cellWidth; textSize: card.amountSize; viewType: "Simple" }
            PackCell { id: cell1; label.anchors.leftMargin: card.amountMargin; label.anchors.rightMargin: card.amountMargin; width: card.cellWidth; textSize: card.amountSize; viewType: "Simple" }
        }
        PackCell { id: cell2; label.anchors.leftMargin: card.amountMargin; label.anchors.rightMargin: card.amountMargin; anchors.horizontalCenter: parent.horizontalCenter; width: card.cellWidth; textSize: card.amountSize; viewType: "Simple" }
    }
    PackPrice { id: shopItem; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 110; width: parent.width - (card.compact ? 16 : 32); height: 96; priceSize: card.compact ? 34 : 40 }
    Node {
        id: bought
        anchors.fill: parent

        Sprite { anchors.fill: parent; sprite: "ui_card_grey"; color: "#99ffffff" }
        Sprite { anchors.centerIn: parent; width: 150; height: 150; sprite: "ui_check" }
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 104
            width: parent.width - 40; height: 64
            color: Theme.green

            Label { anchors.fill: parent; anchors.margins: 8; term: "Offer_Bought"; size: 30; color: "white"; align: "center"; wrap: false }
        }
    }
}
