import Orvale

// The VIP points that come with a store product.
VipPointsBadge {
    property Item card

    active: card.earnsVipPoints
    width: 140
}
