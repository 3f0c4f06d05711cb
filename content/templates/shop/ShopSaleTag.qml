import Orvale

// The rosette that says how much is saved.
Sprite {
    id: saleTag

    property Item card

    active: card.saleRate !== "" && !card.soldOut
    sprite: "shop_sale_tag"
    width: 150; height: width
    rotation: -12

    OutlinedText { x: parent.width * 0.14; y: parent.height * 0.22; width: parent.width * 0.72; size: parent.width * 0.3; wrap: false; tone: "red"; text: saleTag.card.saleRate }
    OutlinedText { y: parent.height * 0.53; width: parent.width; size: parent.width * 0.21; wrap: false; tone: "red"; text: saleTag.card.saleCaption }
}
