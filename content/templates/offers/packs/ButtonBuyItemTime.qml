import Orvale

OfferButton { icon: "shop_pack_1" }
