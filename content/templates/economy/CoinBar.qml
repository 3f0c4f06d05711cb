import Orvale

// Coins are earned rather than bought, so their bar does not lead to the shop.
BalanceBar { script: "RectGold"; icon: "icon_coin"; counter: "TextGold"; interactable: false }
