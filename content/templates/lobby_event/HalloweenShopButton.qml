import Orvale

// The city's way into Halloween's shop while it takes the season's points, with the balance above.
LobbyButton {
    name: "halloweenShopButton"
    script: "HalloweenShopButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_halloween_shop"
    term: "HalloweenShop_Button"
    property Item text_Point: balance.label

    LobbyEventBalance { id: balance; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.label.top; anchors.bottomMargin: -4; height: 44; icon: "wanshengjie_jingyanzhi_01" }
    RedDot { name: "shopDot"; anchors.right: parent.right; y: 30; script: "RedDotLobbyEventShopView"; property string lobbyEvent: "Halloween_0" }
}
