import Orvale

BalanceBar {
    readonly property string tabType: "Diamonds"
    readonly property Item lock: lockSign

    script: "TopHudJewelBar ShopButton"; icon: "icon_diamond"; counter: "JewelText"

    // In the place of the "+" while the shop is still closed.
    Sprite { id: lockSign; x: 52; y: 56; width: 42; height: 42; sprite: "ui_lock"; active: false }
}
