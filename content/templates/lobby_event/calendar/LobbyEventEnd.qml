import Orvale

// A season's end: energy as thanks, and the season's leftover points turned into coins before the player's eyes.
Dialog {
    id: popup

    property string lobbyEvent: ""
    property string token: ""
    property int energy: 50

    script: "LobbyEventEndPopup"
    panelWidth: 900

    Sprite { width: popup.contentWidth; height: width * 240 / 840; sprite: "lobby_event_banner_" + popup.lobbyEvent }
    BodyText { width: popup.contentWidth; term: "LobbyEventEnd_Thanks" }
    HBox {
        spacing: 10; align: "center"
        Sprite { id: img_Item; width: 140; height: 140; sprite: "Icon_Physical_strength" }
        OutlinedText { size: 48; wrap: false; text: "+" + popup.energy }
    }
    VBox {
        id: go_Exchange
        spacing: 12; align: "center"
        CaptionText { width: popup.contentWidth; term: "LobbyEventEnd_Exchange" }
        HBox {
            spacing: 30; align: "center"
            HBox { id: rect_EventPoint; spacing: 8; align: "center"
                Sprite { width: 90; height: 90; sprite: popup.token }
                OutlinedText { id: text_EventPoint; size: 44; wrap: false } }
            Sprite { id: rect_ExchangeArrow; width: 70; height: 70; sprite: "sign_right" }
            HBox { id: rect_Coin; spacing: 8; align: "center"
                Sprite { width: 90; height: 90; sprite: "icon_coin" }
                OutlinedText { id: text_Coin; size: 44; wrap: false; tone: "gold" } }
        }
    }
    PrimaryButton { id: btn_Get; name: "collect"; term: "LobbyEventEnd_Collect"; width: 340; greyed: false }
}
