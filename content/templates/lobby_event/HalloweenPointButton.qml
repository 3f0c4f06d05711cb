import Orvale

// The city's way to Halloween's points while they are earned: the balance above, the time left below.
LobbyButton {
    id: pointButton

    name: "halloweenPointButton"
    script: "HalloweenPointButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_halloween_point"
    term: "HalloweenPoint_Button"
    timer.active: true
    property Item text_RemainTime: timerLabel
    property Item text_Point: balance.label

    LobbyEventBalance { id: balance; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; anchors.bottomMargin: -4; height: 44; icon: "wanshengjie_jingyanzhi_01" }
}
