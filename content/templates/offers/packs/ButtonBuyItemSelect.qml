import Orvale

// A multi-pack.
OfferButton { icon: "hud_offer_packs"; term: "Hud_OfferPacks" }
