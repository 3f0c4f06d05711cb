import Orvale

Sprite {
    readonly property alias label: number

    sprite: "hud_level"
    height: width

    OutlinedText { id: number; anchors.centerIn: parent; anchors.verticalCenterOffset: 2; size: parent.width * 0.36; tone: "purple" }
}
