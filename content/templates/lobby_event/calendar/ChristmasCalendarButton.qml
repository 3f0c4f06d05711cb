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

    LobbyEventBalance { id: balance; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; anchors.bottomMargin: -4; height: 44; icon: "dongtian_21_jingyanzhi_01" }
}
