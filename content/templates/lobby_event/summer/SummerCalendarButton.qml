import Orvale

// The city's way to the Summer calendar while the season's seashells are earned: a sun that cheers up once the
// farm's front gate wears its summer dressing, with the balance above.
LobbyButton {
    id: button

    name: "summerCalendarButton"
    script: "SummerCalendarButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: ""
    term: "SummerCalendar_Button"
    property string lobbyEvent: "Summer_0"
    property Item goSad: sad
    property Item goHappy: happy
    property Item goPoint: balance
    property Item textPoint: balance.label

    Sprite { id: sad; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: parent.width - 26; height: width; sprite: "hud_summer_calendar_sad" }
    Sprite { id: happy; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: parent.width - 26; height: width; sprite: "hud_summer_calendar_happy"; active: false }

    // The season's time left, on the button's own countdown.
    Node {
        script: "LobbyEventTimerView"
        property string dataKey: "Summer_0"
        property Item goEnable: parent.timer
        property Item goOver: overMark
        property Item textTimer: parent.timerLabel
        Node { id: overMark; active: false }
    }
    LobbyEventBalance { id: balance; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; anchors.bottomMargin: -4; height: 44; icon: "xiatian_22_jingyanzhi_01" }
}
