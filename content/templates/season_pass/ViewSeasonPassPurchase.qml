import Orvale

// The season's golden ticket: what it opens, and its price.
Dialog {
    id: popup

    property string targetKey: "WinterSeasonPass_0"

    script: "SeasonPassPurchasePopup"
    titleTerm: "NameKey_GoldenTicket"
    tone: "gold"

    Node {
        width: 420; height: 300

        Spinning { anchors.centerIn: parent; width: 460; height: 460; sprite: "fx_rays"; color: "#b3ffd66b"; period: 30 }
        Sprite { anchors.centerIn: parent; width: 300; height: 300; sprite: "season_ticket" }
    }
    Node {
        id: defaultPanel
        width: popup.contentWidth; height: benefits.height

        VBox {
            id: benefits
            width: parent.width; spacing: 14

            SeasonPassBenefit { width: popup.contentWidth; icon: "Icon_crown"; term: "UISeasonPassPurchase_Rewards" }
            SeasonPassBenefit { width: popup.contentWidth; icon: "icon_energy"; term: "UISeasonPassPurchase_Energy" }
            SeasonPassBenefit { width: popup.contentWidth; icon: "hud_boost"; term: "UISeasonPassPurchase_Buff" }
        }
    }
    Node {
        id: afterEventPanel
        width: popup.contentWidth; height: afterEventText.height + 30

        Card { anchors.fill: parent; tone: "gold" }
        BodyText { id: afterEventText; y: 15; width: parent.width - 40; x: 20; term: "UISeasonPassPurchase_AfterEvent" }
    }
    ShopPopupPrice { id: shopItem; name: "buyTicket" }
}
