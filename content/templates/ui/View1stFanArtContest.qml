import Orvale

Dialog {
    id: popup

    script: "FirstFanArtContestPopup"
    titleTerm: "FanArt_Title"

    Sprite { sprite: "hud_fan_art"; width: 300; height: 300 }
    BodyText { width: popup.contentWidth; term: "FanArt_Invitation" }
    PushButton { id: btnFacebook; width: 620; tone: "blue"; term: "FanArt_Community" }
    PushButton { id: btnInstagram; width: 620; tone: "purple"; term: "FanArt_Gallery" }
}
