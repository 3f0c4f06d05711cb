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
    // What a season's shop puts below the list (the Christmas shop's bar), with its gap.
    property real below: 0
    // The list shows two rows at least, so that the player sees that more follow: a short screen takes the room from
    // the banner first, and where too little is left for its picture, the help stands alone.
    readonly property real listRoom: shop.maxContentHeight + 32 - 72 - 3 * shop.spacing - shop.below - (goTutorial.active ? goTutorial.height + shop.spacing : 0)
    readonly property real listMost: 2 * 356 + 30
    readonly property real bannerHeight: Math.max(84, Math.min(shop.contentWidth * 240 / 840, listRoom - listMost))
    readonly property bool bannerShown: bannerHeight >= 160

    Node {
        width: shop.contentWidth; height: shop.bannerHeight
        // The banner keeps its shape; the season's code chooses its picture.
        Node {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, parent.height * 840 / 240); height: parent.height
            active: shop.bannerShown
            Sprite { id: bannerDefault; anchors.fill: parent; sprite: "lobby_event_banner_" + shop.season }
        }
        IconButton { id: btn_Help; x: parent.width - width + 10; y: shop.bannerShown ? -10 : (parent.height - height) / 2; width: 84; icon: "sign_question"; tone: "gold" }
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
        height: Math.min(shop.listMost, shop.listRoom - shop.bannerHeight)
        RecycleList { id: scroller; anchors.fill: parent; anchors.margins: 12; spacing: 16; paddingStart: 8; paddingEnd: 8 }
        EmptyState { anchors.centerIn: parent; active: shop.empty; icon: shop.token; term: "LobbyEventShop_Empty" }
    }
}
