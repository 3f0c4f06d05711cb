import Orvale

// The town's way to Spring's flower booster, while the season takes points and once the booster has been explained.
LobbyButton {
    property string lobbyEvent: "Spring_0"

    name: "springBoosterButton"
    script: "LobbyEventChangeablesButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hua_yujinxiang_04"
    term: "SpringBooster_Button"

    LobbyEventChangeableSlider { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; width: parent.width - 8; lobbyEvent: "Spring_0" }
}
