import Orvale

// An event's pass in the town while its points are earned: the time left, and the bar toward the next step.
LobbyButton {
    id: passButton

    property string lobbyEvent
    property string passTone: "green"
    property Item text_RemainTime: timerLabel
    property Item sliderLobbyEventPass: passBar

    script: "LobbyEventPassButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: true

    // The points toward the next step, a thin bar over the countdown.
    ProgressBar {
        id: passBar
        script: "LobbyEventPassSliderView"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 44
        width: parent.width - 34; height: 22
        tone: passButton.passTone
        interactable: false
        label.visible: false
    }
    RedDot { name: "passRedBadge"; script: "LobbyEventPassRedBadget"; property string lobbyEvent: passButton.lobbyEvent; x: parent.width - 44; y: -6 }
}
