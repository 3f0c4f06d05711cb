import Orvale

Dialog {
    id: popup

    script: "TransferStartPopup"
    titleTerm: "Transfer_Title"

    BodyText { term: "Transfer_Desc"; width: popup.contentWidth }
    InputField { id: input_Code; align: "center"; characterLimit: 32; placeholderTerm: "Transfer_Placeholder" }
    PrimaryButton { id: btn_Submit; term: "Transfer_Submit" }
}
