import Orvale

BalanceBar {
    readonly property string tabType: "Diamonds"

    script: "TopHudJewelBar ShopButton"; icon: "icon_diamond"; counter: "JewelText"

    // No "+" while the shop is still closed, and no lock either: a lock on the count would say the diamonds cannot be
    // spent. A tap says when the shop opens; the shop's own button carries its lock.
}
