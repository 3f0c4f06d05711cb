import Orvale

// A season's calendar in the Summer way: the balance on top, a tile for each group of its shop that expands into
// the group's goods, and a tile that slides the flash shop in. Spring uses it with its own colours.
Dialog {
    id: calendar

    property string season: ""
    property string token: ""
    property string cardTone: "gold"
    property var uiItemSummerCalendars: [tile0, tile1, tile2]
    property var uiItemFlashShops: [slot0, slot1, slot2, slot3, slot4, slot5]
    property string lobbyEvent: season
    // The shared calendar's own tiles stay unused: this calendar lays its groups out as expanding tiles.
    property var uiItemLobbyEventCalendars: []

    script: "SummerCalendarPopup"
    panelWidth: 960
    spacing: 16

    Node {
        id: topValueBoard
        width: calendar.contentWidth; height: 190
        Card { anchors.fill: parent; tone: calendar.cardTone }
        // The season's banner across the board, cut to the board's height from its middle.
        Node {
            x: 8; y: 8; width: parent.width - 16; height: parent.height - 16
            clip: true
            Sprite { id: seasonBanner; anchors.centerIn: parent; width: parent.width; height: width * 240 / 840; sprite: "lobby_event_banner_" + calendar.season }
        }
        OutlinedText { id: topValueBoardText; x: 24; y: 14; width: parent.width - 260; height: 44; size: 32; wrap: false; align: "left"; term: "SummerCalendar_Points" }
        LobbyEventBalance { id: balance; x: 24; anchors.bottom: parent.bottom; anchors.bottomMargin: 18; icon: calendar.token; height: 64 }
        Pill { x: 24 + balance.width + 20; anchors.verticalCenter: balance.verticalCenter; width: remain.width + 40; height: 56; color: "#ebfff4dc"
            PriceTag { id: remain; anchors.centerIn: parent; icon: "ui_clock"; size: Theme.captionSize } }
        IconButton { id: btn_InfoSummer; x: parent.width - width - 16; y: 14; width: 84; icon: "sign_question"; tone: "gold" }
        Node {
            id: btnBackGroup
            x: parent.width - 200; y: 14; width: 84; height: 84
            IconButton { id: btn_HideDecoratShop; name: "summerBack"; anchors.fill: parent; icon: "sign_left"; tone: "teal" }
        }
    }
    property Item text_EventPoint: balance.label
    property Item topValueBoardPoint: balance
    property Item goFlashShop: rectFlashShop
    property Item textRemainTime: remain.label

    Well {
        width: calendar.contentWidth
        // As tall as what it holds, up to the room that the panel has: two cards leave no half-empty panel.
        height: Math.min(rectCalendar.height + 24, 1180, calendar.maxContentHeight - topValueBoard.height - 36 - (botBannerBoard.active ? botBannerBoard.height + 16 : 0))
        ScrollView {
            id: scrollRect
            anchors.fill: parent; anchors.margins: 12
            VBox {
                id: rectCalendar
                width: scrollRect.width
                spacing: 14
                Node {
                    id: rectDecoratShop
                    width: parent.width; height: 140
                    active: false
                    Card { anchors.fill: parent; tone: calendar.cardTone }
                    Sprite { id: imageDecoratShop; x: 12; y: 12; width: 210; height: 116 }
                    OutlinedText { id: txtDecoratShop; x: 240; y: 20; width: parent.width - 260; height: 56; size: 38; wrap: false; align: "left" }
                    Node {
                        id: tweenDecoratShop
                        x: 240; y: 78; width: parent.width - 260; height: 48
                        Node {
                            width: parent.width - 70; height: 36; anchors.verticalCenter: parent.verticalCenter
                            LobbyEventShopSlider { id: currentSelectSlider; x: -parent.width * 0.25; y: -parent.height * 0.25; width: parent.width * 1.5; height: parent.height * 1.5; readonly property real fitScale: 0.667; scale: fitScale; leastLabel: 24 / fitScale; lobbyEventType: calendar.season; updateOnEnable: false }
                        }
                    }
                }
                // The group tiles and a group's shop, clipped: the clip closes over the tiles from below as they
                // fold up under the flash shop.
                Node {
                    id: maskCalendar
                    width: parent.width; height: maskColumn.height
                    clip: true
                    VBox {
                        id: maskColumn
                        width: parent.width
                        spacing: 14
                        SummerCalendarItem { id: tile0; season: calendar.season; tone: calendar.cardTone; token: calendar.token; name: "summerTile0" }
                        SummerCalendarItem { id: tile1; season: calendar.season; tone: calendar.cardTone; token: calendar.token; name: "summerTile1" }
                        SummerCalendarItem { id: tile2; season: calendar.season; tone: calendar.cardTone; token: calendar.token; name: "summerTile2" }
                        Node {
                            id: shop
                            property string lobbyEvent: calendar.season
                            property string cellViewRow: "SummerCalendarShopRow_" + calendar.season
                            property Item scroller: shopScroller
                            script: "SummerCalenderShopView"
                            width: parent.width; height: 0
                            clip: true
                            active: false
                            RecycleList { id: shopScroller; anchors.fill: parent; spacing: 14; paddingStart: 4; paddingEnd: 4 }
                        }
                    }
                }
                SummerCalendarShopTile { id: flashTile; tone: calendar.cardTone; token: calendar.token }
                Node {
                    id: rectFlashShopDummy
                    width: parent.width; height: 0
                    clip: true
                    active: false
                    Node {
                        id: rectFlashShop
                        width: parent.width; height: flashGrid.y + flashGrid.height + 28
                        Card { anchors.fill: parent; tone: "cream" }
                        HBox {
                            id: tweenGroupFlashShopTop
                            x: 20; y: 14; spacing: 16; align: "center"
                            HeadingText { term: "SummerCalendar_FlashShop"; wrap: false }
                            IconButton { id: btn_HideFlashShop; name: "flashBack"; width: 72; icon: "sign_up"; tone: "teal" }
                        }
                        // Centred, so that a day of two offers leaves no empty third on the right.
                        GridBox {
                            id: flashGrid
                            x: (parent.width - width) / 2; y: 100; columns: 3; spacing: 12; rowSpacing: 12
                            SummerFlashShopItem { id: slot0; season: calendar.season; token: calendar.token }
                            SummerFlashShopItem { id: slot1; season: calendar.season; token: calendar.token }
                            SummerFlashShopItem { id: slot2; season: calendar.season; token: calendar.token }
                            SummerFlashShopItem { id: slot3; season: calendar.season; token: calendar.token }
                            SummerFlashShopItem { id: slot4; season: calendar.season; token: calendar.token }
                            SummerFlashShopItem { id: slot5; season: calendar.season; token: calendar.token }
                        }
                    }
                }
            }
        }
    }
    // The event's packs from the shop, a page each; it folds away while a group's shop is open.
    Node {
        id: botBannerBoard
        property Item scrollRect: bannerPager
        property real changeTimerSec: 4
        script: "SummerCalendarBannerScrollerView"
        width: calendar.contentWidth; height: 220
        clip: true
        active: false
        Pager { id: bannerPager; anchors.fill: parent }
    }
    property Item banner: botBannerBoard
    property Item uiItemSummerCalendarShop: flashTile
    property Item rectSummerShopList: shop
}
