import Orvale

// A VIP level (`label`) on its shield, which is grey while that level's privileges are off.
Sprite {
    id: badge

    property bool lit: true
    readonly property alias label: number

    sprite: lit ? "uil_vip_grade" : "uil_vip_grade_grey"
    width: 112
    height: width * 1.1

    OutlinedText {
        id: number
        x: badge.width * 0.2; y: badge.height * 0.34; width: badge.width * 0.6; height: badge.height * 0.46
        size: badge.width * 0.4
        outlineColor: badge.lit ? "#774e27" : "#525053"
        wrap: false
    }
}
