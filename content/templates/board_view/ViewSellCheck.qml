import Orvale

Dialog {
    id: popup

    script: "SaleConformPopup"
    titleTerm: "Popup_itemsellcheck_title"

    ItemSlot { id: item; width: 220 }
    BodyText { id: textDesc; width: popup.contentWidth }
    CaptionText { id: textDescBottom; width: popup.contentWidth; term: "Popup_itemsellcheck_bottom" }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: buttonClose; term: "Popup_itemsellcheck_keep" }
        PushButton { id: buttonSale; tone: "gold"; term: "StatusBar_Sell" }
    }

    readonly property var itemIcon: item.image
}
