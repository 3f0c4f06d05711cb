import Orvale

Toggle {
    id: checkBox

    width: 96
    height: 96

    Well { anchors.fill: parent; anchors.margins: 10 }
    Sprite { anchors.fill: parent; anchors.margins: 6; sprite: "ui_check"; active: checkBox.isOn }
}
