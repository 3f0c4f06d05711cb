import Orvale

// More time for a local event.
ShopTile {
    id: prolong

    property string amount
    property string unit
    property int entryIndex

    script: "ShopEventProlongItemView"
    height: 434
    tone: ["cream", "gold", "green", "blue"][entryIndex % 4]
    itemInfos: []
    slot.active: false

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 120; height: 120; sprite: "ui_clock" }
    // "+1d", "+2h": the short units read right for every count, as every other duration does.
    HeadingText { y: 196; width: parent.width; size: 64; color: "#A84213"; text: prolong.amount + prolong.unit }
}
