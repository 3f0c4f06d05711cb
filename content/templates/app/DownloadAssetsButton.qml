import Orvale

LobbyButton {
    name: "downloadButton"
    script: "DownloadAssetsButton"
    lobbyBtnTutorialType: "Interface"
    icon: "settings_saved_online"; term: "DownloadAssets_Download"
}
