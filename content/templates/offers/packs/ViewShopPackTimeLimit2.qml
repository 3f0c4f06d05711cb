import Orvale

// A decoration offer: each reward tells more of itself, and a spring pack points at its price.
OfferTimeLimit {
    script: "ShopPackTimeLimit2Popup"
    tone: "green"

    PointingHand { id: handObj; x: popup.contentWidth / 2 + 120; y: popup.height; active: false }
}
