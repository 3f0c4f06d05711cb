import Orvale

// The weekly garden pass above the quests: its step, the time left in this week's pass, and the way to the garden.
Node {
    script: "PeriodicalEventScrollerCellItemView"
    width: 900
    height: 205

    Card { anchors.fill: parent; tone: "green" }
    Sprite { x: 16; y: 16; width: 110; height: 110; sprite: "hud_plant_pass" }
    HeadingText { x: 140; y: 14; width: 420; term: "PeriodicalQuest_ListTitle"; align: "left"; wrap: false }
    BotanicalPassSlider { id: sliderExp; x: 140; y: 82; width: 420 }
    Node {
        id: goEnable
        x: parent.width - 304; y: 18; width: 280; height: 52

        Pill {
            anchors.fill: parent

            HBox {
                anchors.centerIn: parent; spacing: 8
                Sprite { width: 36; height: 36; sprite: "ui_clock" }
                Label { id: textTimer; size: 30; color: "white"; wrap: false }
            }
        }
    }
    Pill {
        id: goOver
        x: parent.width - 304; y: 18; width: 280; height: 52
        color: "#b38c2420"

        Label { anchors.centerIn: parent; size: 28; color: "white"; term: "PeriodicalQuest_Over"; wrap: false }
    }
    PrimaryButton { id: buttonShow; name: "toGardenBoard"; x: parent.width - width - 24; y: 86; width: 280; height: 100; term: "PeriodicalQuest_ToBoard" }
}
