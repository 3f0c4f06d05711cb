import Orvale

// Christmas's multiple pack, which buying the season's decorations opens: its packs side by side under the snow.
OfferMultiple {
    readonly property var itemMultipleShopPacks: [pack0, pack1, pack2]

    script: "ChristmasMultiplePackPopup"
    titleTerm: "ChristmasMultiplePack_Title"
    tone: "blue"
    cards: [
        PackCard { id: pack0; picture: "christmas_multipack_1" },
        PackCard { id: pack1; picture: "christmas_multipack_2" },
        PackCard { id: pack2; picture: "christmas_multipack_3" }
    ]
}
