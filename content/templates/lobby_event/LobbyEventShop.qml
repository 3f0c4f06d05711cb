import Orvale

// A season's shop: its banner, the balance and the time left, then its rows three a line.
Dialog {
    id: shop

    property string season: ""
    property string token: ""
    property string cellViewRow: ""
    // Set while the shop has nothing on sale today.
    property bool empty: false

    panelWidth: 960
    spacing: 20

    Node {
        width: shop.contentWidth; height: width * 240 / 840
        Sprite { id: bannerDefault; anchors.fill: parent; sprite: "lobby_event_banner_" + shop.season }
        IconButton { id: btn_Help; x: parent.width - width + 10; y: -10; width: 84; icon: "sign_question"; tone: "gold" }
    }
    property var goBGs: [bannerDefault]
    HBox {
        spacing: 40
        align: "center"
        LobbyEventBalance { id: balance; icon: shop.token; height: 72 }
        PriceTag { id: remain; icon: "ui_clock"; size: Theme.bodySize }
    }
    property Item text_EventPoint: balance.label
    property Item text_RemainTime: remain.label
    Card {
        id: goTutorial
        width: shop.contentWidth; height: 110
        tone: "gold"
        active: false
        BodyText { id: text_TutorialDesc; anchors.fill: parent; anchors.margins: 16; size: Theme.captionSize }
    }
    Well {
        width: shop.contentWidth
        height: Math.min(2 * 356 + 30, shop.maxContentHeight - 320)
        RecycleList { id: scroller; anchors.fill: parent; anchors.margins: 12; spacing: 16; paddingStart: 8; paddingEnd: 8 }
        EmptyState { anchors.centerIn: parent; active: shop.empty; icon: shop.token; term: "LobbyEventShop_Empty" }
    }
}
