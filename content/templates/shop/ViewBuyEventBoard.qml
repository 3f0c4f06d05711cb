import Orvale

// Energy alone, for a board that has no use for ads or the booster.
Dialog {
    property string targetKey: "Energy_0"
    property bool renewsDaily: true
    property bool renewsEveryEntry: true

    script: "ShopItemPopupBase"
    titleTerm: "UIBuyEnergy_Title"
    tone: "blue"
    panelWidth: 720

    ShopItemView { id: shopItem; width: 386; height: 410; glow: "#a8dcff"; setButtonsOnStart: false }
}
