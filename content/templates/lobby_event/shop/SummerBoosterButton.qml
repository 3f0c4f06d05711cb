import Orvale

// The town's way to Summer's flower booster, while the season takes points and once the booster has been explained.
LobbyButton {
    property string lobbyEvent: "Summer_0"

    name: "summerBoosterButton"
    script: "LobbyEventChangeablesButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hua_xiangrikui_04"
    term: "SummerBooster_Button"

    LobbyEventChangeableSlider { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; width: parent.width - 8; lobbyEvent: "Summer_0" }
}
