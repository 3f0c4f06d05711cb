import Orvale

// One thing that a quest needs, with how much of it the player has.
Button {
    script: "QuestScrollerRowCellItemItemInfoView"
    width: 200
    height: width * 1.2

    Card { id: itemBG; anchors.fill: parent }
    Node {
        id: goComplete
        anchors.fill: parent

        Card { anchors.fill: parent; tone: "green" }
        Sprite { x: parent.width - width * 0.75; y: -height / 4; width: Math.max(44, parent.width * 0.3); height: width; sprite: "ui_check" }
    }
    Sprite { id: image; x: parent.width * 0.11; y: parent.width * 0.07; width: parent.width * 0.78; height: width }
    BodyText {
        id: textCount
        x: 10; y: parent.width * 0.82; width: parent.width - 20; height: parent.width * 0.29
        size: Math.max(28, parent.width * 0.2)
        wrap: false
    }
    Sprite {
        id: objInfo
        x: parent.width - width * 0.75; y: -height / 4
        width: Math.max(40, parent.width * 0.26); height: width
        sprite: "ui_round_blue"

        Sprite { anchors.fill: parent; anchors.margins: parent.width / 5; sprite: "sign_info" }
    }
    Sprite { id: inventoryMark; x: -width / 5; y: -height / 4; width: Math.max(52, parent.width * 0.36); height: width; sprite: "quest_in_storage" }
}
