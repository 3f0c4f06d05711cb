import Orvale

// The guild shop, for a guild member from level 6 on the guild's open days.
LobbyButton {
    readonly property Item obj_Timer: timer
    readonly property Item text_Timer: timerLabel
    readonly property var tag: [soon]

    name: "guildShopButton"
    script: "GuildShopButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "shop_pack_2"
    term: "UIGuildShop_Button"

    OfferSoonTag { id: soon }
}
