import Orvale

// A card's badge: the weekly pass's experience its action earns. Set `lobbyEventEarnType` on the card.
Pill {
    property string lobbyEventEarnType: "FlowerBoardQuest"
    readonly property var textPoint: pointText
    // A tight place, such as an order slot, takes a smaller picture and text.
    property real iconSize: 60
    property real textSize: 30

    script: "CanEarnPeriodicalEventPointView"
    width: 130
    height: 52
    active: false

    Sprite { x: 2; anchors.verticalCenter: parent.verticalCenter; width: parent.iconSize; height: parent.iconSize; sprite: "hud_plant_pass" }
    Label { id: pointText; x: parent.iconSize + 2; anchors.verticalCenter: parent.verticalCenter; width: parent.width - parent.iconSize - 6; height: 40; size: parent.textSize; minSize: parent.textSize / 2; color: "white"; outline: 3; outlineColor: "#4a2c1a"; align: "left"; wrap: false }
}
