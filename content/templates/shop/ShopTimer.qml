import Orvale

Sprite {
    property alias text: timeLabel.text

    active: text !== ""
    sprite: "UI_time_floor"
    width: 250; height: 56

    Sprite { x: -14; y: -5; width: 66; height: 66; sprite: "ui_clock" }
    Label { id: timeLabel; name: "timeLeft"; x: 54; y: 4; width: parent.width - 72; height: 46; size: 32; color: "white"; align: "center"; wrap: false }
}
