import Orvale

LobbyEventShop {
    script: "ChristmasShopPopup"
    titleTerm: "ChristmasShop_Title"
    tone: "blue"
    season: "Christmas_0"
    token: "dongtian_21_jingyanzhi_01"
    cellViewRow: "ChristmasShopRowItemView"
}
