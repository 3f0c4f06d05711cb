import Orvale

// The first anniversary's offers.
OfferButton { icon: "offer_anniversary_statue"; term: "Hud_OfferAnniversary" }
