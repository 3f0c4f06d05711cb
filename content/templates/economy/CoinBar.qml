import Orvale

BalanceBar { script: "RectGold"; icon: "icon_coin"; counter: "TextGold"; opens: "Shop"; tab: "Coins" }
