import Orvale

// The round "tell me more" mark on a button.
Sprite {
    anchors.fill: parent
    sprite: "ui_round_blue"

    Sprite { anchors.centerIn: parent; width: parent.width * 0.6; height: width; sprite: "sign_info" }
}
