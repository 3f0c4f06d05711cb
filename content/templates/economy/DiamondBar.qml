import Orvale

BalanceBar {
    readonly property string tabType: "Diamonds"

    script: "TopHudJewelBar ShopButton"; icon: "icon_diamond"; counter: "JewelText"
}
