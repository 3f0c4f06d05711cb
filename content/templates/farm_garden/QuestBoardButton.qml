import Orvale

// Opens the board's quest board; the dot counts the orders that could be filled now. The ticket in the corner tells
// that the botanical garden's pass is running, the clock beside it that the next one is coming.
HudButton {
    property alias badgeScript: badge.script

    icon: "quest_list"
    term: "BoardQuest_Button"
    active: false

    Node { id: normalObj; anchors.fill: parent }
    Node {
        id: prepareObj
        x: 0; y: 0; width: 64; height: 64
        active: false

        Sprite { anchors.fill: parent; sprite: "hud_plant_pass"; grey: true }
        Sprite { x: 30; y: 30; width: 38; height: 38; sprite: "ui_clock" }
    }
    Node {
        id: activityObj
        x: 0; y: 0; width: 64; height: 64
        active: false

        Sprite { anchors.fill: parent; sprite: "hud_plant_pass" }
    }
    RedDot { id: badge; anchors.right: parent.right; readonly property alias textCount: badge.label }
}
