import Orvale

// A decoration offer: each reward tells more of itself, and a spring pack points at its price.
OfferTimeLimit {
    script: "ShopPackTimeLimit2Popup"
    tone: "green"
}
