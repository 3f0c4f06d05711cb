import Orvale

Button {
    script: "BoardTaskCellInfo"
    width: 102
    height: 104

    Sprite { id: bg; anchors.fill: parent; anchors.margins: 3 }
    Sprite { id: item; x: 3; y: -2; width: 96; height: 96 }
    Sprite { anchors.centerIn: count; width: count.width + 18; height: 30; sprite: "ui_pill"; borderScale: height / 56; color: "#f2fffaf0" }
    Label { id: count; x: parent.width - width - 6; y: 78; size: 25; color: "#503124" }
    Sprite { id: vipBoard; x: -2; y: 70; width: 32; height: 32; sprite: "icon_vip_point" }
}
