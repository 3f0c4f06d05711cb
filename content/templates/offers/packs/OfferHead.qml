import Orvale

// The head of a targeted offer: its title, its words and the picture of its theme (the offer's LobbyIconDecoType).
Node {
    id: head

    // From 6 on, the decorations that offers sell.
    property var pictures: ["shop_pack_1", "shop_pack_2", "shop_pack_3", "shop_pack_4", "shop_gift", "offer_chest",
        "deco_bench_arbour", "deco_statue_anniversary", "deco_parasol_party", "deco_ornament_windmill", "deco_topiary_flowerdress"]
    property var goDecoList: [theme0, theme1, theme2, theme3, theme4, theme5, theme6, theme7, theme8, theme9, theme10]

    script: "ShopViewAdvancedItemView"
    width: 800; height: 330

    Spinning { x: 30; y: 10; width: 300; height: 300; sprite: "fx_rays"; color: "#ffd04a"; period: 40 }
    Node {
        x: 50; y: 30; width: 260; height: 260

        Sprite { id: theme0; anchors.fill: parent; sprite: head.pictures[0]; active: false }
        Sprite { id: theme1; anchors.fill: parent; sprite: head.pictures[1]; active: false }
        Sprite { id: theme2; anchors.fill: parent; sprite: head.pictures[2]; active: false }
        Sprite { id: theme3; anchors.fill: parent; sprite: head.pictures[3]; active: false }
        Sprite { id: theme4; anchors.fill: parent; sprite: head.pictures[4]; active: false }
        Sprite { id: theme5; anchors.fill: parent; sprite: head.pictures[5]; active: false }
        Sprite { id: theme6; anchors.fill: parent; sprite: head.pictures[6]; active: false }
        Sprite { id: theme7; anchors.fill: parent; sprite: head.pictures[7]; active: false }
        Sprite { id: theme8; anchors.fill: parent; sprite: head.pictures[8]; active: false }
        Sprite { id: theme9; anchors.fill: parent; sprite: head.pictures[9]; active: false }
        Sprite { id: theme10; anchors.fill: parent; sprite: head.pictures[10]; active: false }
    }
    HeadingText { id: textTitles; x: 330; y: 30; width: 470; height: 110; align: "left" }
    BodyText { id: textDescriptions; x: 330; y: 146; width: 470; height: 150; size: 34; align: "left"; valign: "top" }
}
