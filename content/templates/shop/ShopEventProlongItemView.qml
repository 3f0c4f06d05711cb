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
    HeadingText { y: 180; width: parent.width; size: 60; color: "#A84213"; text: prolong.amount }
    BodyText { y: 240; width: parent.width; color: "#A84213"; text: prolong.unit }
}
