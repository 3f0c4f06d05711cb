import Orvale

// The city's way to the Christmas calendar while the season's snowflakes are earned, with the balance above.
LobbyButton {
    name: "christmasCalendarButton"
    script: "LobbyEventCalendarButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_christmas_calendar"
    term: "ChristmasCalendar_Button"
    property string lobbyEvent: "Christmas_0"
    property Item text_Point: balance.label

    // The season's time left, on the button's own countdown.
    Node {
        script: "LobbyEventTimerView"
        property string dataKey: "Christmas_0"
        property Item goEnable: parent.timer
        property Item goOver: overMark
        property Item textTimer: parent.timerLabel
        Node { id: overMark; active: false }
    }
    LobbyEventBalance { id: balance; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; anchors.bottomMargin: -4; height: 44; icon: "dongtian_21_jingyanzhi_01" }
}
