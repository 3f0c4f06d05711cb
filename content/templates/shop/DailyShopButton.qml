import Orvale

LobbyButton {
    property int count: 0

    name: "adsStorageButton"
    script: "DailyShop"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "shop_ad_gift"
    term: "Shop_AdsButton"
    dot.active: count > 0
    dot.text: count
}
