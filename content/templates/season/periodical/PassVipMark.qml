import Orvale

// A gold crown once this week's pass is gold, a grey one before.
Node {
    script: "PeriodicalEventPassIsVipView"
    width: 72
    height: 72

    Sprite { id: onVip; anchors.fill: parent; sprite: "Icon_crown" }
    Sprite { id: offVip; anchors.fill: parent; sprite: "Icon_crown"; grey: true }
}
