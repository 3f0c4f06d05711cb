import Orvale

ShopTile { script: "ShopItemView" }
