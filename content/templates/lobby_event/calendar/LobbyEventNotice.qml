import Orvale

// A season's notice: its banner, what is coming (or, once it has begun, what it needs) and the time until it starts.
Dialog {
    id: notice

    property string lobbyEvent: ""
    property string banner: "lobby_event_banner_" + lobbyEvent
    property string desc1: ""
    property string desc2: ""

    script: "LobbyEventNoticePopup"
    panelWidth: 900

    Sprite { width: notice.contentWidth; height: width * 240 / 840; sprite: notice.banner }
    BodyText { id: text_Description1; width: notice.contentWidth; term: notice.desc1 }
    BodyText { id: text_Description2; width: notice.contentWidth; term: notice.desc2; size: Theme.captionSize; active: notice.desc2 !== "" }
    VBox {
        id: go_RemainTime
        spacing: 6; align: "center"
        CaptionText { term: "LobbyEventNotice_StartsIn" }
        PriceTag { id: remain; icon: "ui_clock"; size: Theme.bodySize }
    }
    property Item text_RemainTime: remain.label
    PrimaryButton { name: "ok"; script: "ButtonHidePopup"; term: "Dialog_OK"; width: 340 }
}
