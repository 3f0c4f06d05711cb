import Orvale

// A guild pack: what the buyer gets, the gift for the guild mates, the price.
PackCard {
    id: card

    property int number: 1
    readonly property var goTitles: [title1, title2, title3, title4, title5]
    readonly property Item goItems: many

    script: "GuildShopItemView"
    picture: "shop_pack_" + Math.min(card.number, 4)
    height: 760

    // The ribbon reaches past the card's sides, and its name keeps to the face of its band.
    Node {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -30; width: parent.width + 24; height: 64
        Ribbon { id: title1; anchors.fill: parent; tone: "green"; term: "UIGuildShop_Pack_1"; label.size: 30; active: false }
        Ribbon { id: title2; anchors.fill: parent; tone: "blue"; term: "UIGuildShop_Pack_2"; label.size: 30; active: false }
        Ribbon { id: title3; anchors.fill: parent; tone: "purple"; term: "UIGuildShop_Pack_3"; label.size: 30; active: false }
        Ribbon { id: title4; anchors.fill: parent; tone: "red"; term: "UIGuildShop_Pack_3"; label.size: 30; active: false }
        Ribbon { id: title5; anchors.fill: parent; tone: "gold"; term: "UIGuildShop_Pack_3"; label.size: 30; active: false }
    }
    Node { id: many; width: 1; height: 1; active: false }
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 450; width: parent.width - 24; height: 180
        tone: "teal"

        CaptionText { anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: parent.width - 16; height: 40; term: "UIGuildShop_GuildGift"; color: Theme.edge.teal; wrap: false }
        PackCell { id: uiItemInfoView_Guild; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 118; viewType: "Simple" }
    }
}
