import Orvale

// Opens the board's quest board; the dot counts the orders that could be filled now.
HudButton {
    property alias badgeScript: badge.script

    icon: "quest_list"
    term: "BoardQuest_Button"
    active: false

    RedDot { id: badge; anchors.right: parent.right; readonly property alias textCount: badge.label }
}
