import Orvale

// The Christmas calendar: a tile for each corner of the manor that opens over the season, the winter flower garden
// and the season pass, with the time left.
Dialog {
    id: calendar

    property string lobbyEvent: "Christmas_0"
    property var uiItemLobbyEventCalendars: [tile0, tile1, tile2, tile3, tile4, tile5]
    property Item unlockDescLobbyEventCalendarView: unlockPanel
    readonly property var uiBanners: [bannerFrontGate, bannerMansion, bannerGateBundles]
    readonly property Item bannerRect: bannerPager
    readonly property Item goBannerItems: bannerBox

    script: "ChristmasCalendarPopup"
    titleTerm: "ChristmasCalendar_Title"
    tone: "blue"
    panelWidth: 960
    spacing: 20

    // The tiles show two rows at least and a part of the third, telling that more follow: a short screen takes the
    // room from the banner first, and where too little is left for its picture, the time left and the help stand
    // alone; shorter still, the tiles scroll.
    readonly property real tilesLeast: 2 * 324 + 20 + 110
    readonly property real bannerRoom: calendar.maxContentHeight - 2 * calendar.spacing - (bannerBox.active ? bannerBox.height + calendar.spacing : 0)
    readonly property real bannerHeight: Math.max(84, Math.min(240, bannerRoom - tilesLeast))
    readonly property bool bannerShown: bannerHeight >= 160

    Node {
        width: calendar.contentWidth; height: calendar.bannerHeight
        // The banner keeps its shape, so the time left sits on the picture, not past its edge.
        Sprite {
            id: banner
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, parent.height * 840 / 240); height: parent.height
            sprite: "lobby_event_banner_Christmas_0"
            active: calendar.bannerShown
        }
        IconButton { id: btn_Info; x: (calendar.bannerShown ? banner.x + banner.width : parent.width) - width + 10; y: calendar.bannerShown ? -10 : (parent.height - height) / 2; width: 84; icon: "sign_question"; tone: "gold"
            script: "OnOffByLobbyEvent"; property string lobbyEvent: calendar.lobbyEvent }
        Pill { x: calendar.bannerShown ? banner.x + 20 : 0; y: calendar.bannerShown ? 16 : (parent.height - height) / 2; width: remain.width + 44; height: 64; color: "#ebfff4dc"
            PriceTag { id: remain; anchors.centerIn: parent; icon: "ui_clock"; size: Theme.bodySize } }
    }
    property Item textRemainTime: remain.label
    ScrollView {
        id: tiles
        width: calendar.contentWidth; height: Math.min(tileGrid.height, calendar.bannerRoom - calendar.bannerHeight)
        elastic: false

        GridBox {
            id: tileGrid
            columns: 2; spacing: 40; rowSpacing: 20
            LobbyEventCalendarItem { id: tile0; season: calendar.lobbyEvent }
            LobbyEventCalendarItem { id: tile1; season: calendar.lobbyEvent }
            LobbyEventCalendarItem { id: tile2; season: calendar.lobbyEvent }
            LobbyEventCalendarItem { id: tile3; season: calendar.lobbyEvent }
            LobbyEventCalendarItem { id: tile4; season: calendar.lobbyEvent }
            LobbyEventCalendarItem { id: tile5; season: calendar.lobbyEvent }
        }
    }
    // The shop packages that buying has opened, one page each, turning by themselves.
    Node {
        id: bannerBox
        width: calendar.contentWidth; height: 200
        active: false

        Pager {
            id: bannerPager
            anchors.fill: parent
            script: "SimpleScrollRect"
            property real changeTimerSec: 4
            property bool assignElements: false

            ChristmasShopPackBanner { id: bannerFrontGate; name: "bannerFrontGate"; width: calendar.contentWidth; height: 200; shopKey: "ChristmasShopPack_FrontGate" }
            ChristmasShopPackBanner { id: bannerMansion; name: "bannerMansion"; width: calendar.contentWidth; height: 200; shopKey: "ChristmasShopPack_Mansion"; picture: "hud_christmas_shoppack_grand" }
            ChristmasShopPackBanner { id: bannerGateBundles; name: "bannerGateBundles"; width: calendar.contentWidth; height: 200; shopKey: "ChristmasMultiplePack_FrontGate"; picture: "hud_christmas_multipack" }
        }
    }

    // While a tile's conditions show, a tap anywhere on the panel puts them away.
    Button { id: btn_InfoBG; name: "infoBackground"; ignoreLayout: true; anchors.fill: parent; anchors.margins: -60; pressScale: 1; raycast: true; active: false }
    LobbyEventCalendarUnlockPanel { id: unlockPanel; ignoreLayout: true; active: false }
}
