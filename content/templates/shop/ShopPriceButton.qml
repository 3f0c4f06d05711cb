import Orvale

PushButton {
    id: priceButton

    property Item card

    name: "buy"
    width: 260; height: 96
    tone: card.byAd ? "purple" : "green"
    greyed: !card.buttonOn
    // A sold-out card asks no price.
    text: card.soldOut ? "" : card.price
    term: card.soldOut ? "UIShop_OutOfStock" : ""
    icon: card.soldOut ? "" : card.priceIcon
    textSize: Math.min(Theme.headingSize, height * 0.42)

    StruckPrice {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        active: text !== "" && !priceButton.card.soldOut
        text: priceButton.card.formerPrice
    }
    // Beside the price, at its lower right corner, pointing in.
    PointingHand { x: parent.width - 14; y: parent.height - 12; active: priceButton.card.pointedAt }
}
