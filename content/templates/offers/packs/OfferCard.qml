import Orvale

// An offer's rewards over its price, as one shop card: the rewards fly from their slots when it is bought. A season's
// points that the offer also pays take the slot after its rewards.
ShopCard {
    id: offerCard

    script: "ShopItemView"
    setButtonsOnStart: false
    width: 800; height: 360
    itemInfos: [slot0, slot1, slot2, slot3]

    Well {
        width: parent.width; height: 210

        HBox {
            anchors.centerIn: parent
            spacing: 40

            ShopItemSlot { id: slot0; width: 150 }
            ShopItemSlot { id: slot1; width: 150 }
            ShopItemSlot { id: slot2; width: 150 }
            ShopItemSlot { id: slot3; width: 150 }
        }
    }
    ShopPriceButton { id: purchase; card: offerCard; anchors.horizontalCenter: parent.horizontalCenter; y: 236; width: 420; height: 116 }
    ShopVipPoints { card: offerCard; x: purchase.x + purchase.width + 20; y: 270 }
}
