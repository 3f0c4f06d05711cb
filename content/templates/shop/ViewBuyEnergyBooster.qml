import Orvale

Dialog {
    id: popup

    property string targetKey: "EnergyBooster_0"
    property bool renewsDaily: true

    script: "ShopItemPopupBase"
    titleTerm: "Shop_EnergyBooster"
    tone: "blue"

    Node {
        width: 400; height: 320

        Spinning { anchors.centerIn: parent; width: 440; height: 440; sprite: "fx_rays"; color: "#b37cc8ff"; period: 30 }
        Sprite { anchors.centerIn: parent; width: 300; height: 300; sprite: "shop_booster" }
    }
    BodyText { width: popup.contentWidth; term: "Shop_EnergyBooster_Desc" }
    HBox {
        spacing: 20; align: "center"

        EnergyBoosterChargeTime { isBefore: true }
        Sprite { width: 90; height: 90; rotation: 90; sprite: "hud_boost" }
        EnergyBoosterChargeTime {}
    }
    ShopPopupPrice { id: shopItem }
}
