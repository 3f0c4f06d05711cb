import Orvale

// The VIP points that come with a store product.
PriceTag {
    property Item card

    active: card.vipPoints > 0
    icon: "icon_vip_point"; text: "+" + card.vipPoints
    size: 28; spacing: 2
}
