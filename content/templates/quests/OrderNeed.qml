import Orvale

Button {
    id: need
    // Given by the row it stands in, which grows it when the card shrinks.
    readonly property real textSize: parent && parent.textSize ? parent.textSize : 30

    script: "BoardTaskCellInfo"
    width: 102
    height: 104

    Sprite { id: bg; anchors.fill: parent; anchors.margins: 3 }
    // The count laps the item's lowest quarter, its ground and empty corner, so that the item keeps its size beside a
    // count large enough to read. On a card that the counter shrinks the count keeps a whole card's size, and the item
    // gives up its own to stay above it.
    Sprite { id: item; x: (parent.width - width) / 2; y: -2; width: Math.min(96, (count.y - y) * 4 / 3); height: width }
    Sprite { anchors.centerIn: count; width: count.width + 18; height: Math.max(30, count.height); sprite: "ui_pill"; borderScale: height / 56; color: "#f2fffaf0" }
    Label { id: count; x: parent.width - width - 6; y: 78 + 30 - height; size: need.textSize; color: "#503124" }
    Sprite { id: vipBoard; x: -2; y: 70; width: 32; height: 32; sprite: "icon_vip_point" }
}
