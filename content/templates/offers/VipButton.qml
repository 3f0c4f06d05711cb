import Orvale

LobbyButton {
    name: "vipButton"
    script: "SubscribeVIPButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_vip"
    term: "Vip_Button"
    dot.name: "dot"
}
