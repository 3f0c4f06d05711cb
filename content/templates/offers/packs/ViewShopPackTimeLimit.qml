import Orvale

OfferTimeLimit { script: "ShopPackTimeLimitPopup" }
