import Orvale

// The Christmas calendar: a tile for each corner of the manor that opens over the season, the winter flower garden
// and the season pass, with the time left.
Dialog {
    id: calendar

    property string lobbyEvent: "Christmas_0"
    property var uiItemLobbyEventCalendars: [tile0, tile1, tile2, tile3, tile4, tile5]
    property Item unlockDescLobbyEventCalendarView: unlockPanel

    script: "ChristmasCalendarPopup"
    titleTerm: "ChristmasCalendar_Title"
    tone: "blue"
    panelWidth: 960
    spacing: 20

    Node {
        width: calendar.contentWidth; height: width * 240 / 840
        Sprite { anchors.fill: parent; sprite: "lobby_event_banner_Christmas_0" }
        IconButton { id: btn_Info; x: parent.width - width + 10; y: -10; width: 84; icon: "sign_question"; tone: "gold"
            script: "OnOffByLobbyEvent"; property string lobbyEvent: calendar.lobbyEvent }
        Pill { x: 20; y: 16; width: remain.width + 44; height: 64; color: "#ebfff4dc"
            PriceTag { id: remain; anchors.centerIn: parent; icon: "ui_clock"; size: Theme.bodySize } }
    }
    property Item textRemainTime: remain.label
    GridBox {
        columns: 2; spacing: 40; rowSpacing: 20
        LobbyEventCalendarItem { id: tile0; season: calendar.lobbyEvent }
        LobbyEventCalendarItem { id: tile1; season: calendar.lobbyEvent }
        LobbyEventCalendarItem { id: tile2; season: calendar.lobbyEvent }
        LobbyEventCalendarItem { id: tile3; season: calendar.lobbyEvent }
        LobbyEventCalendarItem { id: tile4; season: calendar.lobbyEvent }
        LobbyEventCalendarItem { id: tile5; season: calendar.lobbyEvent }
    }

    // While a tile's conditions show, a tap anywhere on the panel puts them away.
    Button { id: btn_InfoBG; name: "infoBackground"; ignoreLayout: true; anchors.fill: parent; anchors.margins: -60; pressScale: 1; raycast: true; active: false }
    LobbyEventCalendarUnlockPanel { id: unlockPanel; ignoreLayout: true; active: false }
}
