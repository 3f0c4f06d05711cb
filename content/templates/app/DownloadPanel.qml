import Orvale

// The offer of a download, and then its progress. Children join the download button.
Node {
    id: download

    default property alias buttons: buttonRow.data
    property bool downloading: false

    script: "DownloadPanel"
    height: 620

    data: [
        Scenery { kind: "gazebo"; x: download.width / 2; y: 260; zoom: 0.63 },
        BodyText { y: 270; width: download.width; height: 150; valign: "center"; active: !download.downloading; term: "DownloadAssets_Desc" },
        CaptionText { id: needInternetConnect; y: 430; width: download.width; color: Theme.red; term: "DownloadAssets_NeedInternet" },
        HBox {
            id: buttonRow
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            active: !download.downloading
            spacing: Theme.gap; reverse: true

            PrimaryButton { id: btnDownload; width: 400; icon: "sign_download"; term: "DownloadAssets_Download" }
        },
        Node {
            y: 320; width: download.width
            active: download.downloading

            HeadingText { id: textLoading; width: parent.width }
            ProgressBar { id: slider; script: "LoadingProgressSliderView"; y: 170; width: parent.width; height: 60 }
            CaptionText { id: textSize; y: 244; width: parent.width }
        }
    ]
}
