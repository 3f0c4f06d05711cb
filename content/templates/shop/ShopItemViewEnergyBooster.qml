import Orvale

// Two cards wide in the shop; the energy popup stretches it into a banner.
ShopCard {
    id: booster

    readonly property real textLeft: picture.width + 30

    script: "ShopItemView"
    width: 626

    Card { anchors.fill: parent; tone: "blue" }
    Sprite { anchors.centerIn: picture; width: picture.width + 30; height: width; sprite: "fx_rays"; color: "white" }
    Sprite { id: picture; x: 20; anchors.verticalCenter: parent.verticalCenter; width: Math.min(250, parent.height - 30); height: width; sprite: "shop_booster" }
    VBox {
        x: booster.textLeft; y: 22; width: parent.width - x - 24
        spacing: 6

        HeadingText { width: parent.width; size: 42; wrap: false; color: Theme.edge.blue; text: booster.title }
        BodyText { width: parent.width; size: 30; term: "Shop_EnergyBooster_Desc" }
    }
    ShopPriceButton { id: purchase; card: booster; x: (booster.textLeft + parent.width - 24 - width) / 2; y: parent.height - height - 16 }
}
