import Orvale

LobbyButton {
    name: "adsPackButton"
    script: "InterstitialAdsPackButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    icon: "icon_no_ads"
    term: "AdsRemovePack_Button"
}
