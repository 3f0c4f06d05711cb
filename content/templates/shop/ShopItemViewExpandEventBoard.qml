import Orvale

ShopExpandCard { script: "ShopItemView"; height: 434; descriptionTerm: "Shop_EventBoardExpand_Desc" }
