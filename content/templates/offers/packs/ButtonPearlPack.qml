import Orvale

// The summer and spring packs of the town's events.
OfferButton { icon: "hud_offer_pearl"; term: "Hud_OfferPearl" }
