import Orvale

// The first anniversary: a statue to claim for free, then the paid packs.
OfferMultiple {
    id: anniversary

    readonly property var itemMultipleShopPacks: [pack0, pack1, pack2]

    script: "ShopPackMultiple1stAnnivPopup"
    titleTerm: "Offer_AnniversaryTitle"
    tone: "purple"
    panelWidth: 1040
    packSpacing: 12
    hasHead: true
    cards: [
        Node {
            width: 214; height: 560

            PackCard { id: uiItem1stFree; picture: "offer_anniversary_statue"; tone: "green"; compact: true }
            Ribbon { id: goFree; anchors.horizontalCenter: parent.horizontalCenter; y: -40; width: 200; height: 76; tone: "green"; term: "Offer_Free" }
        },
        PackCard { id: pack0; picture: "shop_pack_2"; compact: true },
        PackCard { id: pack1; picture: "shop_pack_3"; compact: true },
        PackCard { id: pack2; picture: "shop_pack_4"; compact: true }
    ]

    Node {
        id: goPremium
        width: 900; height: 60

        Label { id: goPremiumText; anchors.fill: parent; term: "Offer_AnniversaryPremium"; size: 34; color: Theme.ink; align: "center" }
    }
}
