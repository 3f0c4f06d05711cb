import Orvale

// A multi-pack: its packs side by side, under the offer's head when it has one. The views name the class and
// list the cards.
Dialog {
    id: popup

    property alias cards: packs.data
    property bool hasHead: false
    property real packSpacing: 24
    readonly property Item textRemainTime: timeLeft.label

    titleTerm: "Offer_SpecialTitle"
    tone: "gold"
    panelWidth: 1000
    closable: false

    CloseButton { id: btnTryHide; ignoreLayout: true; x: popup.contentWidth - 24; y: -142 }
    OfferHead { id: uiItemShopViewAdvanced; width: 860; height: 250; active: popup.hasHead }
    OfferTimeLeft { id: timeLeft; active: label.text !== "" }
    HBox { id: packs; spacing: popup.packSpacing }
}
