import Orvale

// Coins or diamonds for money.
ShopTile {
    id: product

    property bool isCoin
    property bool withEnergy
    property bool isBest
    property bool isMost
    property string vipBonus

    script: "ShopInAppItemView"
    height: 374
    glow: isCoin ? "#ffd75e" : "#ffb0d8"
    named: false
    pictureTop: 36
    pictureBottom: 196
    slot.label.visible: false

    HBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 178; spacing: 4; align: "center"

        OutlinedText { name: "amount"; size: 50; tone: product.isCoin ? "gold" : "purple"; text: product.slot.label.text }
        Sprite { active: product.withEnergy; width: 48; height: 48; sprite: "icon_energy" }
    }
    CaptionText {
        y: 230; width: parent.width; height: 32
        size: 25
        active: product.vipBonus !== ""
        text: "VIP " + product.vipBonus
    }
    Sprite {
        x: -12; y: -12; width: 170; height: 54
        active: product.isBest || product.isMost
        sprite: product.isBest ? "ui_button_red" : "ui_button_teal"
        borderScale: height / 124

        OutlinedText {
            x: 12; y: 4; width: parent.width - 24; height: 40
            size: 28; wrap: false
            tone: product.isBest ? "red" : "teal"
            term: product.isBest ? "Shop_BestValue" : "Shop_MostPopular"
        }
    }
}
