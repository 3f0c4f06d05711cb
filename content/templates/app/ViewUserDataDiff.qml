import Orvale

Dialog {
    id: popup
    script: "UserProfileSelectPopup"
    closable: false
    titleTerm: "UserDataDiff_Title"

    BodyText { width: popup.contentWidth; term: "UserDataDiff_Desc" }
    HBox {
        spacing: 24

        SaveCard { id: userLocal; icon: "settings_phone"; term: "UserDataDiff_Local" }
        SaveCard { id: userServer; icon: "settings_saved_online"; term: "UserDataDiff_Server" }
    }
    PrimaryButton { id: buttonSelect; width: 480; term: "UserDataDiff_Confirm" }
}
