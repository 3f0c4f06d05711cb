import Orvale

// The city's button to a season's notice while it is due, counting down to the season's start.
LobbyButton {
    property string lobbyEvent: ""
    property string lobbyEventNoticeView: "ShowCondition"
    property Item noticText: timerLabel

    name: "notice_" + lobbyEvent
    script: "LobbyEventNoticeButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_notice_" + lobbyEvent
    term: "LobbyEventNotice_Button"
    timer.active: timerLabel.active
}
