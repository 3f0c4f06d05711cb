import Orvale

// How the guild bingo works.
Dialog {
    id: popup

    script: "GuideGuildBingoPopup"
    titleTerm: "GuideGuildBingo_Title"
    tone: "gold"

    Sprite { width: 240; height: 240; sprite: "bingo_full_card" }
    BodyText { width: popup.contentWidth; term: "GuideGuildBingo_Desc_1" }
    BodyText { width: popup.contentWidth; term: "GuideGuildBingo_Desc_2" }
    BodyText { width: popup.contentWidth; term: "GuideGuildBingo_Desc_3" }
    PrimaryButton { script: "ButtonHidePopup"; name: "guideBingoOk"; width: 330; term: "Dialog_OK" }
}
