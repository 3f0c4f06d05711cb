import Orvale

Dialog {
    id: popup
    script: "DownloadAssetsPopup"
    closable: false
    titleTerm: "DownloadAssets_Title"

    DownloadPanel {
        id: download
        width: popup.contentWidth

        SecondaryButton { id: btnBack; term: "Text_Later" }
    }
}
