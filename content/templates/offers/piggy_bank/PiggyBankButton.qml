import Orvale

// The city's button of an open pearl jar, on the events' side: an empty jar until it holds pearls, then a full one,
// with the jar's time left. The pool makes one for each open jar.
LobbyButton {
    id: jarButton

    readonly property var textTimes: [timerLabel]

    script: "PiggyBankButton ShopViewAdvancedButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: true
    term: "Hud_PiggyBank"

    Sprite { id: bannerIcon1; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 92; height: 110; sprite: "pearl_jar_button_empty" }
    Sprite { id: bannerIcon2; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 92; height: 110; sprite: "pearl_jar_button_full"; active: false }
}
