import Orvale

Toggle {
    id: onOff

    width: 170
    height: 96

    Sprite {
        y: 14; width: parent.width; height: 68
        sprite: "ui_pill"
        borderScale: height / 56
        color: onOff.isOn ? "#8fd46b" : "#d9c39a"
    }
    Sprite {
        x: onOff.isOn ? parent.width - width : 0
        y: 2; width: 88; height: 95
        sprite: onOff.isOn ? "ui_round_green" : "ui_round_grey"

        Behavior on x { NumberAnimation { duration: 120 } }
    }
}
