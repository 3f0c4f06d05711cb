import Orvale

// The winter triple pack: three packs, and a bonus chest for buying them all.
OfferMultiple {
    id: triple

    property string shopKey: "ChristmasTriplePack"
    readonly property var itemMultipleShopPacks: [pack0, pack1, pack2]
    readonly property var goBonusRewardsBefore: [bonusClosed]
    readonly property var goBonusRewardsAfter: [bonusOpen]

    script: "ChristmasTriplePackPopup"
    titleTerm: "Offer_TripleTitle"
    tone: "red"
    cards: [
        PackCard { id: pack0; picture: "offer_triple_1" },
        PackCard { id: pack1; picture: "offer_triple_2" },
        PackCard { id: pack2; picture: "offer_triple_3" }
    ]

    Card {
        width: 860; height: 200
        tone: "gold"

        Sprite { id: bonusClosed; x: 24; y: 10; width: 180; height: 180; sprite: "offer_bonus_chest" }
        Sprite { id: bonusOpen; x: 24; y: 10; width: 180; height: 180; sprite: "offer_bonus_chest_open"; active: false }
        HeadingText { x: 220; y: 18; width: 600; height: 60; term: "Offer_TripleBonus"; align: "left"; wrap: false }
        BodyText { x: 220; y: 84; width: 600; height: 96; size: 32; term: "Offer_TripleBonus_Desc"; align: "left"; valign: "top" }
        Sprite { id: offMask; anchors.fill: parent; sprite: "ui_card_grey"; color: "#55ffffff"; active: false }
    }
}
