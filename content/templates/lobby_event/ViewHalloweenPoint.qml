import Orvale

// What Halloween's pumpkin seeds are for and how long they are earned, with the way to the board to earn them.
Dialog {
    id: popup

    script: "HalloweenPointPopup"
    titleTerm: "HalloweenPoint_Title"
    tone: "purple"

    Sprite { width: popup.contentWidth; height: width * 240 / 840; sprite: "lobby_event_banner_Halloween_0" }
    BodyText { width: popup.contentWidth; term: "HalloweenPoint_Desc" }
    HBox {
        spacing: 40
        align: "center"
        LobbyEventBalance { id: balance; icon: "wanshengjie_jingyanzhi_01"; height: 72 }
        PriceTag { id: remain; icon: "ui_clock"; size: Theme.bodySize }
    }
    LobbyEventMultiple { lobbyEvent: "Halloween_0"; buttonTone: "purple"; width: popup.contentWidth }
    property Item text_EventPoint: balance.label
    property Item text_RemainTime: remain.label
    HBox {
        spacing: 30
        align: "center"
        SecondaryButton { id: btn_Help; width: 300; term: "LobbyEvent_Help" }
        PrimaryButton { id: btn_Play; width: 300; term: "HalloweenPoint_Play" }
    }
}
