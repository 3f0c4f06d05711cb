import Orvale

// A row of the shop's items, each made from the template that its data names: "ShopItemView",
// "ShopInAppItemView", "ShopItemViewInAppFlashSale", "ShopLimitedTimeItemView", "ShopEventProlongItemView",
// "ShopItemViewEnergyBooster", "ShopItemViewExpandBoard" or "ShopItemViewExpandEventBoard".
HBox { script: "ShopRowItemView"; spacing: 26 }
