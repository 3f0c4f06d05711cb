import Orvale

// The title. Its picture, TitleCanvas, goes behind these popups.
Node {
    script: "StartScene CrashLogger"
    anchors.fill: parent

    Dialog {
        id: damagedSave
        closable: false
        titleTerm: "Title_DamagedSave_Title"

        BodyText { width: damagedSave.contentWidth; term: "Title_DamagedSave_Desc" }
        PrimaryButton { name: "ok"; script: "ButtonHidePopup"; term: "Dialog_OK" }
    }
    Dialog {
        id: updatePopup

        property bool forced: false

        script: "UpdateTitlePopup"
        closable: false
        titleTerm: "Update_Title"

        Sprite { sprite: "app_icon" }
        BodyText { width: updatePopup.contentWidth; term: updatePopup.forced ? "Update_Forced" : "Update_Offered" }
        HBox {
            spacing: Theme.gap

            SecondaryButton { id: buttonLater; active: !updatePopup.forced; term: "Text_Later" }
            PrimaryButton { id: buttonUpdate; term: "Update_Button" }
        }
    }
    ViewUserDataDiff { id: userDataDiff }
    Dialog {
        id: bannedPopup
        script: "BannedTitlePopup"
        closable: false
        titleTerm: "Banned_Title"; tone: "red"

        BodyText { width: bannedPopup.contentWidth; term: "Banned_Desc" }
        Well {
            width: bannedPopup.contentWidth; height: 124

            BodyText { id: textUID; x: 24; width: parent.width - 160; height: parent.height; size: 30; minSize: 24; valign: "center"; wrap: false }
            IconButton { id: buttonCopy; x: parent.width - 112; y: 12; width: 92; icon: "sign_copy" }
        }
        PrimaryButton { id: buttonSupport; width: 480; term: "Banned_Support" }
    }
    Dialog {
        id: downloadAssets
        script: "DownloadAssetsTitlePopup"
        closable: false
        titleTerm: "DownloadAssets_Title"

        DownloadPanel {
            id: titleDownload
            width: downloadAssets.contentWidth

            SecondaryButton { id: btnPlayOn; term: "DownloadAssets_PlayOn" }
        }
    }
    View {
        id: videoPlayerPopup

        property string video: "Prelude"

        script: "VideoPlayerPopup"

        Node { id: videoPlayer; script: "CutscenePlayer"; anchors.fill: parent }
        SecondaryButton {
            id: skipPrelude
            anchors { right: parent.right; top: parent.top; margins: 36 }
            width: 250; height: 100
            icon: "sign_skip"; term: "Prelude_Skip"
        }
    }
}
