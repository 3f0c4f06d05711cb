import Orvale

// The town's way to Halloween's flower booster, while the season takes points and once the booster has been explained.
LobbyButton {
    property string lobbyEvent: "Halloween_0"

    name: "halloweenBoosterButton"
    script: "HalloweenBoosterButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hua_nangua_04"
    term: "HalloweenBooster_Button"

    LobbyEventChangeableSlider { script: "HalloweenBoosterSliderView"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; width: parent.width - 8; lobbyEvent: "Halloween_0" }
}
