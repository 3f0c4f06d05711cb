import Orvale

// Opens the developer's panel. It is shown when the setting `developerButton` is on.
SecondaryButton {
    property string opens: "Developer"

    name: "developerButton"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.topHudHeight
    width: 160
    height: 96
    text: "Dev"
    script: "ShowViewButton"
}
