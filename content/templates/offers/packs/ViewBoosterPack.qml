import Orvale

// Timers and skips for the board, with diamonds.
Dialog {
    id: popup

    script: "BoosterPackPopup"
    titleTerm: "Shop_BoosterPack"
    tone: "blue"

    Node {
        width: 420; height: 300

        Spinning { anchors.centerIn: parent; width: 420; height: 420; sprite: "fx_rays"; color: "#a8dcff"; period: 40 }
        Sprite { anchors.centerIn: parent; width: 300; height: 300; sprite: "shop_booster" }
    }
    BodyText { width: popup.contentWidth; size: 38; term: "Offer_BoosterPack_Desc" }
    OfferCard { id: shopItem }
}
