import Orvale

Button {
    id: need
    // Given by the row it stands in, which grows it when the card shrinks.
    readonly property real textSize: parent && parent.textSize ? parent.textSize : 25

    script: "BoardTaskCellInfo"
    width: 102
    height: 104

    Sprite { id: bg; anchors.fill: parent; anchors.margins: 3 }
    Sprite { id: item; x: 3; y: -2; width: 96; height: 96 }
    Sprite { anchors.centerIn: count; width: count.width + 18; height: Math.max(30, count.height); sprite: "ui_pill"; borderScale: height / 56; color: "#f2fffaf0" }
    Label { id: count; x: parent.width - width - 6; y: 78 + 30 - height; size: need.textSize; color: "#503124" }
    Sprite { id: vipBoard; x: -2; y: 70; width: 32; height: 32; sprite: "icon_vip_point" }
}
