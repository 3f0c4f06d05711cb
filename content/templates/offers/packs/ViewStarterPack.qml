import Orvale

OfferStarter { script: "StarterPackPopup" }
