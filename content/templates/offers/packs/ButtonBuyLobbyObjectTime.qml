import Orvale

// An offer whose rewards hold a decoration.
OfferButton { icon: "hud_offer_decoration"; term: "Hud_OfferDecoration" }
