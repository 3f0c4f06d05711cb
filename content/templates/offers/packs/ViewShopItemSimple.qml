import Orvale

// One good of a targeted offer on one card.
Dialog {
    id: popup

    script: "ShopItemSimplePopup"
    titleTerm: "Offer_SpecialTitle"
    tone: "blue"

    OfferHead { id: uiItemShopViewAdvanced }
    HBox {
        id: horizontalLayoutGroup
        spacing: Theme.gap

        ShopItemView { id: shopItem; width: 340; height: 400; setButtonsOnStart: false }
    }
}
