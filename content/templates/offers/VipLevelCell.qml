import Orvale

Button {
    id: cell

    property int level
    property bool unlocked
    property bool own
    property bool selected
    property string head

    script: "SubscribeLvItem"
    width: 141
    height: 196

    Card { x: 4; y: 4; width: parent.width - 8; height: parent.height - 8; tone: cell.selected ? "gold" : cell.unlocked ? "cream" : "grey" }
    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66 - height / 2; width: cell.unlocked ? 104 : 64; height: width
        sprite: !cell.unlocked ? "ui_lock" : cell.head || "shop_gift"
    }
    Pill {
        x: 18; y: 124; width: parent.width - 36; height: 46
        color: cell.own ? Theme.green : cell.selected ? "#e08a14" : "#994a2c1a"

        Label { anchors.fill: parent; anchors.margins: 4; text: cell.level; size: 34; color: "white"; align: "center"; wrap: false }
    }
}
