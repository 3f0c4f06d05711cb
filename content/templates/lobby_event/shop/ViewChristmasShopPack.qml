import Orvale

// A Christmas shop package, which buying the season's decorations opens: its picture, what it holds (a decoration
// among them in a row of its own), its sale line, the time it has left and its price.
Dialog {
    id: popup

    readonly property Item textTitle: popup.title
    readonly property var itemInfos: defaultRewards.cells
    readonly property var itemInfos_LobbyObject: decorationRewards.cells
    readonly property Item goDefaultObject: defaultRewards
    readonly property Item goLobbyObject: decorationRewards
    readonly property Item textRemainTime: goRemainTime.label
    readonly property Item btnTryHide: btnHide
    readonly property Item imageBG: banner
    property var spritesBG: ["lobby_event_banner_Christmas_0"]

    script: "ChristmasShopPackPopup"
    tone: "blue"
    closable: false
    // Wide enough for the longest package's name on one line in its band, clear of the cross.
    panelWidth: 980

    CloseButton { id: btnHide; ignoreLayout: true; x: popup.contentWidth - 24; y: -142 }
    Sprite { id: banner; width: popup.contentWidth; height: width * 240 / 840; sprite: "lobby_event_banner_Christmas_0" }
    OfferTimeLeft { id: goRemainTime }
    BodyText { id: textDesc; width: popup.contentWidth; size: 34; color: Theme.ink }
    OfferRewards { id: defaultRewards }
    OfferRewards { id: decorationRewards; active: false }
    BodyText { id: textLobbyObjectDesc; width: popup.contentWidth; size: 30; term: "ChristmasShopPack_DecorationDesc"; active: false }
    BodyText { id: textSaledDesc; width: popup.contentWidth; size: 30; color: Theme.ink }
    ShopPopupPrice { id: shopItem }
}
