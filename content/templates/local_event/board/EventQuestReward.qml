import Orvale

// What a story request pays, in a strip: up to three items, and coins, diamonds and experience.
Node {
    property var goItems: [item0, item1, item2]
    property var imgItems: [img0, img1, img2]
    property var textItems: [count0, count1, count2]

    script: "EventQuestRewardItemView"
    height: 70

    HBox {
        height: parent.height
        spacing: 10
        align: "center"

        Node {
            id: item0; width: 70; height: 70
            Sprite { id: img0; anchors.fill: parent }
            OutlinedText { id: count0; x: 36; y: 40; width: 34; height: 30; size: 24; wrap: false }
        }
        Node {
            id: item1; width: 70; height: 70
            Sprite { id: img1; anchors.fill: parent }
            OutlinedText { id: count1; x: 36; y: 40; width: 34; height: 30; size: 24; wrap: false }
        }
        Node {
            id: item2; width: 70; height: 70
            Sprite { id: img2; anchors.fill: parent }
            OutlinedText { id: count2; x: 36; y: 40; width: 34; height: 30; size: 24; wrap: false }
        }
        Pill {
            id: goCoin; width: 120; height: 52; color: "#cc4a2c1a"
            Sprite { x: -4; y: -2; width: 56; height: 56; sprite: "icon_coin" }
            Label { id: textCoin; x: 50; width: parent.width - 58; height: parent.height; size: 28; color: "#ffe79a"; align: "center"; wrap: false }
        }
        Pill {
            id: goJewel; width: 120; height: 52; color: "#cc4a2c1a"
            Sprite { x: -4; y: -2; width: 56; height: 56; sprite: "icon_diamond" }
            Label { id: textJewel; x: 50; width: parent.width - 58; height: parent.height; size: 28; color: "#ffe79a"; align: "center"; wrap: false }
        }
        Pill {
            id: goXP; width: 120; height: 52; color: "#cc4a2c1a"
            Sprite { x: -4; y: -2; width: 56; height: 56; sprite: "icon_xp" }
            Label { id: textXP; x: 50; width: parent.width - 58; height: parent.height; size: 28; color: "#ffe79a"; align: "center"; wrap: false }
        }
    }
}
