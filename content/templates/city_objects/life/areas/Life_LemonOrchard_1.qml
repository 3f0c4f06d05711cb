import Orvale

Node {
    Sprite {
        property var questDatas: [{ questId: 9040, activeQuestType: "IsCleared" }]
        property int vipLevel: 1
        property bool bothSide: true

        name: "vipBanner"
        script: "ActiveBySubscribeVipLevelWithQuestObj"
        sprite: "life_vip_banner"; x: 2.4; y: -3
    }

    // Bunting for the orchard's first VIP piece, or for the wedding.
    Sprite {
        property var purchaseDatas: [{ shopKey: "VIPDress1", activePurchaseType: "EverPurchased" }]
        property var vipQuestDatas: [{ questId: 29999, activeQuestType: "IsCleared" }]
        property bool isActivity: true
        property bool isFaded: true

        name: "bunting"
        script: "ActiveByPurchaseWithQuestWithVipObj"
        sprite: "life_bunting"; x: -3.6; y: -2.6
    }
}
