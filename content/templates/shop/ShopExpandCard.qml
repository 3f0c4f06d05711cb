import Orvale

// The offer of a larger board, a whole row wide.
ShopCard {
    id: expansion

    property alias descriptionTerm: description.term
    readonly property alias purchase: priceButton

    width: 952

    Card { anchors.fill: parent; tone: "green" }
    Sprite { x: 30; y: 30; width: 460; height: parent.height - 66; sprite: "shop_board_expand" }
    VBox {
        x: 510; width: 410
        anchors.verticalCenter: parent.verticalCenter
        spacing: 22; align: "center"

        HeadingText { width: parent.width; size: 54; wrap: false; color: Theme.edge.green; text: expansion.title }
        BodyText { id: description; width: parent.width }
        ShopPriceButton { id: priceButton; card: expansion; width: 340; height: 116 }
        ShopVipPoints { card: expansion }
    }
}
