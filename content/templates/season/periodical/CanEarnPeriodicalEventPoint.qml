import Orvale

// A card's badge: the weekly pass's experience its action earns. Set `lobbyEventEarnType` on the card.
Pill {
    property string lobbyEventEarnType: "FlowerBoardQuest"
    readonly property var textPoint: pointText

    script: "CanEarnPeriodicalEventPointView"
    width: 130
    height: 52
    active: false

    Sprite { x: 2; y: -6; width: 60; height: 60; sprite: "hud_plant_pass" }
    Label { id: pointText; x: 62; y: 6; width: 62; height: 40; size: 30; color: "white"; outline: 3; outlineColor: "#4a2c1a"; align: "left"; wrap: false }
}
