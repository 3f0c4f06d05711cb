import Orvale

// The rosette that says how much is saved.
Sprite {
    id: saleTag

    property Item card

    active: card.saleRate !== "" && !card.soldOut
    sprite: "shop_sale_tag"
    width: 150; height: width
    rotation: -12

    // Two lines, each in a box of its own height, so that the rate's letters end above the caption's, turned as the rosette is.
    OutlinedText { x: parent.width * 0.14; y: parent.height * 0.1; width: parent.width * 0.72; height: parent.height * 0.36; size: parent.width * 0.3; valign: "center"; wrap: false; tone: "red"; text: saleTag.card.saleRate }
    OutlinedText { x: parent.width * 0.1; y: parent.height * 0.56; width: parent.width * 0.8; height: parent.height * 0.26; size: parent.width * 0.21; valign: "center"; wrap: false; tone: "red"; text: saleTag.card.saleCaption }
}
