import Orvale

// The item panel asks before it spends diamonds.
Dialog {
    id: popup

    script: "JewelSpendCheck"
    titleTerm: "Popup_jewelcheck_title"

    ItemSlot { id: item; width: 220 }
    BodyText { id: textDesc; width: popup.contentWidth }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: buttonKeep; term: "Popup_jewelcheck_keep" }
        PushButton { id: buttonSpend; icon: "icon_diamond" }
    }

    readonly property var itemIcon: item.image
    readonly property var textPrice: buttonSpend.label
}
