import Orvale

Dialog {
    id: popup

    script: "NoticePopup"
    titleTerm: "Notice_Title"
    closable: false

    BodyText { id: description; width: popup.contentWidth }
    PrimaryButton { id: btnClose; term: "Dialog_OK" }
}
