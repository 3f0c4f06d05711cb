import Orvale

// The popup of a time-limited offer. The views name the class.
Dialog {
    id: popup

    readonly property var itemInfos: rewards.cells
    readonly property Item textRemainTime: goRemainTime.label

    titleTerm: "Offer_SpecialTitle"
    tone: "gold"
    closable: false

    CloseButton { id: btnHide; ignoreLayout: true; x: popup.contentWidth - 24; y: -142 }
    OfferHead { id: uiItemShopViewAdvanced }
    OfferTimeLeft { id: goRemainTime }
    OfferRewards { id: rewards }
    BodyText { id: textSaledDesc; width: popup.contentWidth; size: 34; color: Theme.ink }
    Node {
        width: shopItem.width; height: shopItem.height

        ShopPopupPrice { id: shopItem }
        // Only the decoration offers point at their price, and only for a spring pack.
        PointingHand { id: handObj; x: shopItem.width * 0.7; y: shopItem.height * 0.55; active: false }
    }
}
