import Orvale

HBox { script: "ShopRowItemView"; spacing: 26 }
