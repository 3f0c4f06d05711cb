import Orvale

// Christmas's flower booster: one marker a flower of the season standing in the gardens, eleven switch the energy booster on.
Dialog {
    id: popup

    property string lobbyEvent: "Christmas_0"
    property string flower: "hua_dongtian_05"
    property var uiItemLobbyEventChangeables: [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10]
    property Item btnPlay: play
    property Item btnInfo: info
    property Item goBoosterOn: boosterOn
    property Item textButton: play.label
    property Item textCount: countBar.label
    property Item slider: countBar
    property Item textTimer: remain.label

    script: "ChristmasBoosterPopup"
    titleTerm: "ChristmasBooster_Title"
    tone: "blue"

    Node {
        width: popup.contentWidth; height: width * 240 / 840
        Sprite { anchors.fill: parent; sprite: "lobby_event_banner_Christmas_0" }
        IconButton { id: info; x: parent.width - width + 10; y: -10; width: 84; icon: "sign_question"; tone: "gold" }
    }
    PriceTag { id: remain; icon: "ui_clock"; size: Theme.bodySize }
    BodyText { width: popup.contentWidth; size: 34; term: "ChristmasBooster_Desc" }
    Well {
        width: popup.contentWidth; height: markers.height + 40
        GridBox {
            id: markers
            anchors.centerIn: parent
            columns: 6; spacing: 6; rowSpacing: 10; justify: "center"
            LobbyEventChangeableMarker { id: m0; flower: popup.flower }
            LobbyEventChangeableMarker { id: m1; flower: popup.flower }
            LobbyEventChangeableMarker { id: m2; flower: popup.flower }
            LobbyEventChangeableMarker { id: m3; flower: popup.flower }
            LobbyEventChangeableMarker { id: m4; flower: popup.flower }
            LobbyEventChangeableMarker { id: m5; flower: popup.flower }
            LobbyEventChangeableMarker { id: m6; flower: popup.flower }
            LobbyEventChangeableMarker { id: m7; flower: popup.flower }
            LobbyEventChangeableMarker { id: m8; flower: popup.flower }
            LobbyEventChangeableMarker { id: m9; flower: popup.flower }
            LobbyEventChangeableMarker { id: m10; flower: popup.flower }
        }
    }
    HBox {
        spacing: 20; align: "center"
        ProgressBar { id: countBar; width: popup.contentWidth - 140; height: 52; tone: "gold"; interactable: false }
        Sprite { id: boosterOn; width: 90; height: 90; sprite: "icon_energy"; active: false }
    }
    PrimaryButton { id: play; width: 420; term: "Text_Decorate" }
}
