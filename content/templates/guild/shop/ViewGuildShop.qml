import Orvale

// The guild shop, on the guild's open days: three packs, each with a gift for the guild.
Dialog {
    id: popup

    readonly property var uiItemShops: [card1, card2, card3]

    script: "GuildShopPopup"
    titleTerm: "UIGuildShop_Title"
    tone: "gold"
    panelWidth: 1000

    CaptionText { width: popup.contentWidth; height: 80; term: "UIGuildShop_Desc" }
    PriceTag { id: timerTag; icon: "ui_clock"; size: 34 }
    Node { width: 1; height: 20 }
    HBox {
        spacing: 24
        GuildShopCard { id: card1; number: 1 }
        GuildShopCard { id: card2; number: 2 }
        GuildShopCard { id: card3; number: 3 }
    }
    readonly property Item timerText: timerTag.label
}
