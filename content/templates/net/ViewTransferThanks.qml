import Orvale

Dialog {
    id: popup

    script: "TransferThanksPopup"
    titleTerm: "Transfer_Title"

    BodyText { term: "Transfer_Thanks"; width: popup.contentWidth }
    PrimaryButton { id: buttonOK; term: "Dialog_OK" }
}
