import Orvale

HudButton {
    property string ident: "Main"

    name: "freeAdsButton"
    script: "BoardFreeAdsPopup"
    icon: "ui_ad"
    term: "FreeAds_Button"
    width: 132
    height: 140
}
