import Orvale

// One tab of the handbook.
Button {
    id: card

    property int tab: 1
    property bool found: false
    property bool claimable: false
    property bool guided: false
    readonly property var tabProgressText: tabProgress.label
    // Three items for each tab; the middle one stands in front.
    readonly property var imagesList: [
        ["huayuan_gongju_07", "huayuan_gongjuxiang_07", "huayuan_shoutao_03"],
        ["dasao_gongju_07", "dasao_gongjuxiang_07", "qingjieji_07"],
        ["Logs_03", "Tree_07", "changyi_07"],
        ["Birds_07", "niao_long_04", "Vase_07"],
        ["XP_05", "Gold_06", "Jewel_04"],
        ["LittlePass_Prays_hezi_03", "LittlePass_Prays_07", "LittlePass_Seashell_07"],
        ["hua_turang_05", "hua_shui_07", "hua_guo_05"],
        ["zuowu_shui_07", "zuowu_feiliao_05", "zuowu_nongju_06"],
        ["ningmeng_yezi_04", "ningmeng_shu_07", "ningmeng_hua_03"],
        ["shengdanjie_shu_06", "jijie_muban_jingyanzhi_05", "huaquan_06"],
        ["chengshi_qunzi_03", "chengshi_jianzao_03", "chengshi_nanxie_03"],
        ["baolei_lu_qianxingzhe_03", "baolei_zhentan_bao_03", "baolei_zhentan_chengtaogongju_05"]
    ]
    readonly property var images: imagesList[tab - 1]
    readonly property var tones: ["green", "blue", "wood", "teal", "gold", "purple"]

    name: "tab" + tab
    script: "BookContentCell"
    width: 414
    height: 400
    pressScale: 0.96

    Card { anchors.fill: parent }
    Card {
        x: 16; y: 16; width: parent.width - 32; height: 226
        tone: card.found ? card.tones[(card.tab - 1) % card.tones.length] : "grey"

        Sprite { x: 8; y: 60; width: 130; height: 130; sprite: card.images[0]; grey: !card.found }
        Sprite { x: parent.width - 138; y: 60; width: 130; height: 130; sprite: card.images[2]; grey: !card.found }
        Sprite { anchors.centerIn: parent; width: 180; height: 180; sprite: card.images[1]; grey: !card.found }
    }
    BodyText { id: tabName; x: 20; y: 250; width: parent.width - 40; height: 60; wrap: false }
    ProgressBar { id: tabProgress; x: 30; y: 320; width: parent.width - 60 }
    RedDot { x: parent.width - 46; y: -8; active: card.claimable }
    // On the card's picture, the ring and the glove clear of its edges: at a corner they lay in the gap between two cards.
    PointingHand { x: parent.width - 170; y: 140; active: card.guided }
}
