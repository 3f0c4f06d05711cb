import Orvale

// The way into one of the side boards.
LobbyButton {
    property string boardIdent

    script: "ButtonMoveToMissionGame"
    lobbyBtnTutorialType: "EventBtn"
    active: false

    Pill {
        id: lastDayTag
        x: -10; y: -6
        width: 130; height: 38
        rotation: -8
        color: Theme.red
        active: false

        Label { anchors.centerIn: parent; width: 114; size: 24; color: "white"; wrap: false; term: "Hud_LastDay" }
    }
}
