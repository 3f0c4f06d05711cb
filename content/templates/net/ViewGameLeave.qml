import Orvale

Dialog {
    id: popup

    script: "GameLeavePopup"
    titleTerm: "Popup_btn_deleteAccount"
    tone: "red"

    BodyText { id: text_Desc; width: popup.contentWidth; size: 36 }
    InputField {
        id: input_Uid
        name: "playerId"
        width: popup.contentWidth
        size: 34
        align: "center"
        characterLimit: 64
        placeholderTerm: "Account_PlayerIdPlaceholder"
    }
    DangerButton { id: btn_DeleteAccount; name: "confirmDelete"; term: "Account_DeleteConfirm" }
}
