import Orvale

// The weekly pass's button in the town, with the time left of the pass.
LobbyButton {
    id: passButton

    property var tag: [soonTag]
    readonly property var textRemainTime: timerLabel
    readonly property var goTimer: timer

    name: "periodicalPassButton"
    script: "LobbyPeriodicalEventPassButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_plant_pass"
    term: "Hud_PlantPass"

    Sprite { id: soonTag; x: -6; y: -6; width: 56; height: 56; sprite: "ui_clock"; active: false }
    PassRedBadge { name: "passRedBadge"; x: parent.width - 44; y: -6 }
}
