import Orvale

// On an offer's button: less than a day is left.
Sprite {
    x: -10; y: -6; width: 58; height: 58
    sprite: "ui_round_red"
    active: false

    Sprite { anchors.centerIn: parent; width: 40; height: 40; sprite: "ui_clock" }
}
