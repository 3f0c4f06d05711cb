import Orvale

// Opens the board tools. It is shown in a developer build, when the setting `developerButton` is on.
SecondaryButton {
    property string opens: "BoardTools"

    name: "boardToolsButton"
    script: "BoardToolsButton ShowViewButton"
    active: false
    y: Theme.topHudHeight
    width: 160
    height: 96
    text: "Dev"
}
