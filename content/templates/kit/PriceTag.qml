import Orvale

// An icon and an amount: a price, a reward or, with `icon: "ui_clock"`, a time.
HBox {
    id: priceTag

    property alias icon: tagIcon.sprite
    property alias text: tagLabel.text
    property int size: Theme.headingSize
    readonly property alias label: tagLabel
    readonly property alias image: tagIcon

    spacing: 10
    align: "center"

    Sprite { id: tagIcon; sprite: "icon_coin"; width: height; height: priceTag.size * 1.4 }
    BodyText { id: tagLabel; size: priceTag.size }
}
