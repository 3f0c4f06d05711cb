import Orvale

// A page of the summer calendar's pack banner: one of the season's packs from the shop, with its pictures, price
// and discount. A tap opens the pack's offer.
Button {
    id: page

    // Pictures by the pack's shop key.
    property var bannerSprites: ({"SummerPearlPack_0": "summer_banner_pearl_pack"})
    property var bannerBgSprites: ({"SummerPearlPack_0": "ui_card_gold", "SpringLobbyFlowerDress_599": "ui_card_green"})
    property var iconSprites: ({"SummerPearlPack_0": "summer_banner_pearl_pack_icon", "SpringLobbyFlowerDress_599": "deco_topiary_flowerdress"})
    property Item textSale: saleTag.label

    script: "SummerCalendarBannerItemView"
    name: "summerBannerPage"
    width: parent ? parent.width : 912
    height: 220
    pressScale: 0.97

    Sprite { id: imageBannerBg; anchors.fill: parent; sprite: "ui_card_gold" }
    Sprite { id: imageBanner; anchors.fill: parent; anchors.margins: 10 }
    Sprite { id: icon; x: 16; y: 14; width: 192; height: 192 }
    // The name ends short of the discount tag.
    OutlinedText { id: textTitle; x: 220; y: 26; width: saleTag.x - x - 20; height: 64; size: 42; minSize: 26; wrap: false; align: "left" }
    VipPointsBadge { id: vipEventView; x: 220; y: 118 }
    Pill {
        x: parent.width - 268; y: 112; width: 240; height: 84
        color: Theme.green
        Label { id: textPrice; anchors.fill: parent; anchors.margins: 6; size: 40; color: "white"; align: "center"; wrap: false }
    }
    StruckPrice { id: textPriceBeforeSaled; x: parent.width - 248; y: 64; width: 200; height: 40; align: "center"; active: text !== "" }
    // The discount: "+150%" and "more", or "30%" and "off".
    DiscountTag { id: saleTag; x: parent.width - 254; y: 6; width: 100 }
    Pill {
        x: parent.width - 150; y: 32; width: 122; height: 48
        color: "#cc6b4226"
        CaptionText { id: textSaleDescription; anchors.fill: parent; anchors.margins: 4; size: 28; color: "white"; align: "center"; wrap: false }
    }
}
