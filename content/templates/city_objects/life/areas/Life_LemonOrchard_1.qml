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
}
