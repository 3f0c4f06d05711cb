import Orvale

// The guild bingo in the city: its countdown while a guild's card runs, or while one is announced.
LobbyButton {
    id: bingoButton

    readonly property Item text_RemainTime: timerLabel
    readonly property var tag: [soon]

    name: "guildBingoButton"
    script: "GuildBingoButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "icon_guild_bingo"
    term: "UIGuildBingo_Lobby"
    timer.active: true

    Node { id: go_Tutorial; active: false }
    OfferSoonTag { id: soon }
}
