import Orvale

// The time an offer has left; code writes `label`.
Sprite {
    readonly property alias label: timeLabel

    sprite: "UI_time_floor"
    width: 300; height: 60

    Sprite { x: -14; y: -5; width: 70; height: 70; sprite: "ui_clock" }
    Label { id: timeLabel; x: 58; y: 5; width: parent.width - 76; height: 48; size: 34; color: "white"; align: "center"; wrap: false }
}
