import Orvale

// A button of the city's HUD. `lobbyBtnTutorialType` names the gate that decides whether it comes back after a
// popup. Its countdown is `timer` (off at first) with the text `timerLabel`.
HudButton {
    id: lobbyButton

    property string lobbyBtnTutorialType: "None"
    property string lobbyBtnType: "Default"
    property string hideType: ""
    readonly property alias timer: timerPill
    readonly property alias timerLabel: timerText

    script: "LobbyHUDButton"
    label.active: !timerPill.active

    Pill {
        id: timerPill
        anchors.bottom: parent.bottom
        width: lobbyButton.width
        height: 42
        color: "#e64a2c1a"
        active: false

        Label { id: timerText; anchors.centerIn: parent; width: parent.width - 16; size: 26; color: "white"; wrap: false }
    }
}
