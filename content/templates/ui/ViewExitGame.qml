import Orvale

Dialog {
    id: popup

    script: "ExitGamePopup"
    titleTerm: "ExitGame_Title"

    BodyText { width: popup.contentWidth; term: "ExitGame_Question" }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: buttonYes; term: "ExitGame_Leave" }
        PrimaryButton { id: buttonStay; script: "ButtonHidePopup"; term: "ExitGame_Stay" }
    }
}
