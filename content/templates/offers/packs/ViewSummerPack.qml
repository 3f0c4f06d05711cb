import Orvale

// The time-limited offer of a town season's pack, in the season's colours.
OfferTimeLimit { script: "ShopPackTimeLimitPopup"; tone: "teal" }
