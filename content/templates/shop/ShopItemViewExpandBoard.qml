import Orvale

ShopExpandCard { script: "ShopItemView"; height: 591; descriptionTerm: "Shop_BoardExpand_Desc" }
