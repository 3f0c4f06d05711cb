import Orvale

// A targeted multi-pack: the offer's head over its three packs.
OfferMultiple {
    readonly property var itemMultipleShopPacks: [pack0, pack1, pack2]

    script: "ShopPackMultiplePopup"
    hasHead: true
    cards: [
        PackCard { id: pack0; picture: "shop_pack_1" },
        PackCard { id: pack1; picture: "shop_pack_2" },
        PackCard { id: pack2; picture: "shop_pack_3" }
    ]
}
