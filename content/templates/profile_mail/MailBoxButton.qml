import Orvale

LobbyButton {
    name: "mailBoxButton"
    script: "MailBoxButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "hud_mail"
    term: "MailBox_Title"

    RedDot { name: "mailBadge"; script: "MailBoxRedBadget"; anchors.right: parent.right }
}
