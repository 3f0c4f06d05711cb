import Orvale

// How many of a season's flowers stand, out of eleven; the sparkles come at the full count.
ProgressBar {
    id: bar

    property string lobbyEvent: ""
    property Item textCount: bar.label
    property var goList: [full]

    script: "LobbyEventChangeableSliderView"
    tone: "gold"
    height: 26
    interactable: false

    Sprite { id: full; anchors.centerIn: parent; width: parent.width + 30; height: parent.height + 30; sprite: "fx_glow"; active: false }
}
