import Orvale

// A day of a quest board's week: orders, the pass, or rest.
Node {
    id: day

    property string dayTerm: ""

    script: "ScheduleItemFarmBoardQuestView"
    width: 118
    height: 118

    Node {
        id: btnSelf
        anchors.fill: parent
        script: "PressingButton"
        raycast: true
    }
    Sprite { id: goFlower; anchors.fill: parent; sprite: "ui_card_green" }
    Sprite { id: goBotanic; anchors.fill: parent; sprite: "ui_card_purple"; active: false }
    Sprite { id: goRest; anchors.fill: parent; sprite: "ui_card_grey"; active: false }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 56; height: 56; sprite: goFlower.active ? "quest_list" : goRest.active ? "ui_clock" : "hud_plant_pass" }
    OutlinedText { anchors.horizontalCenter: parent.horizontalCenter; y: 68; width: parent.width - 8; height: 40; size: 28; term: day.dayTerm; wrap: false; tone: goFlower.active ? "green" : "wood" }
}
