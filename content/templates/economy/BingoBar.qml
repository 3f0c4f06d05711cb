import Orvale

// The player's points on the guild's bingo card, for a screen that asks for them.
BalanceBar { icon: "icon_guild_bingo"; counter: "BingoText"; interactable: false }
