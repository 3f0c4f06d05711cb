import Orvale

// The second starter pack, for the players of the later opening.
OfferStarter { script: "StarterPackPopup"; tone: "teal" }
