import Orvale

// The city's way to the Spring calendar while the season's blossoms are earned, with the balance above.
LobbyButton {
    name: "springCalendarButton"
    script: "LobbyEventCalendarButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "summer_calendar_Spring_0_Fountain"
    term: "SpringCalendar_Button"
    property string lobbyEvent: "Spring_0"
    property Item text_Point: balance.label

    Node {
        script: "LobbyEventTimerView"
        property string dataKey: "Spring_0"
        property Item goEnable: parent.timer
        property Item goOver: overMark
        property Item textTimer: parent.timerLabel
        Node { id: overMark; active: false }
    }
    LobbyEventBalance { id: balance; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; anchors.bottomMargin: -4; height: 44; icon: "chuntian_22_jingyanzhi_01" }
}
