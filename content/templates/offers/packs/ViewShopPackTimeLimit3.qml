import Orvale

// The first anniversary's decorations.
OfferTimeLimit {
    script: "ShopPackTimeLimit2Popup"
    titleTerm: "Offer_AnniversaryTitle"
    tone: "purple"
}
