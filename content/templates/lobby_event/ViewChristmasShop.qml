import Orvale

LobbyEventShop {
    id: shop

    script: "ChristmasShopPopup"
    titleTerm: "ChristmasShop_Title"
    tone: "blue"
    season: "Christmas_0"
    token: "dongtian_21_jingyanzhi_01"
    cellViewRow: "ChristmasShopRowItemView"
    property Item sliderLobbyEventShop: slider
    below: 90 + spacing

    Node {
        width: shop.contentWidth; height: 90
        LobbyEventShopSlider { id: slider; anchors.centerIn: parent; width: parent.width - 140; lobbyEventType: "Christmas_0" }
    }
}
