import Orvale

// A story's time ran out before its end: three ways to buy more time, or leave it there.
Dialog {
    id: popup

    titleTerm: "UIEventCityManFailed_Title"
    tone: "blue"
    closable: false
    panelWidth: 1040

    Sprite { width: 180; height: 180; sprite: "event_hourglass" }
    BodyText { width: popup.contentWidth; height: 110; valign: "center"; term: "UIEventCityManFailed_Desc" }
    HBox {
        spacing: 20

        ShopEventProlongItemView { id: shopItem0; width: 292; setButtonsOnStart: false }
        ShopEventProlongItemView { id: shopItem1; width: 292; setButtonsOnStart: false }
        ShopEventProlongItemView { id: shopItem2; width: 292; setButtonsOnStart: false }
    }
    SecondaryButton { id: btnHide; width: 400; term: "UIEventCityManFailed_Close" }
}
