import Orvale

BalanceBar { script: "TopHudJewelBar"; icon: "icon_diamond"; counter: "JewelText"; opens: "Shop"; tab: "Diamonds" }
