import Orvale

LobbyEventShop {
    script: "HalloweenShopPopup"
    titleTerm: "HalloweenShop_Title"
    tone: "purple"
    season: "Halloween_0"
    token: "wanshengjie_jingyanzhi_01"
    cellViewRow: "HalloweenShopRowItemView"
}
