import Orvale

// The hamper of the day, a whole row wide.
ShopCard {
    id: hamper

    property var bannerSprites: [
        { key: "LimitedTime_0", banner: "shop_pack_2" },
        { key: "LimitedTime_1", banner: "shop_pack_3" },
        { key: "LimitedTime_2", banner: "shop_pack_4" }
    ]
    property string defaultBanner: "shop_pack_1"
    property string banner: defaultBanner

    script: "ShopLimitedTimeItemView"
    width: 952; height: 406
    hasTimer: true
    itemInfos: [first, second, third]

    Card { anchors.fill: parent; tone: "gold" }
    Spinning { anchors.centerIn: picture; width: 380; height: 380; sprite: "fx_rays"; color: "#ffd04a"; period: 40 }
    Sprite { id: picture; x: 44; y: 40; width: 280; height: 280; sprite: hamper.banner }
    ShopTimer { x: 66; y: 322; text: hamper.timeLeft }
    ShopSaleTag { card: hamper; x: -16; y: -16 }

    HeadingText { x: 370; y: 20; width: 550; height: 60; wrap: false; text: hamper.title }
    Card {
        x: 370; y: 90; width: 550; height: 184

        HBox {
            anchors.centerIn: parent; spacing: 40

            ShopItemSlot { id: first; width: 136 }
            ShopItemSlot { id: second; width: 136 }
            ShopItemSlot { id: third; width: 136 }
        }
    }
    ShopPriceButton { id: purchase; card: hamper; x: 440; y: 286; width: 330; height: 104 }
    ShopVipPoints { card: hamper; x: 782; y: 306 }
}
