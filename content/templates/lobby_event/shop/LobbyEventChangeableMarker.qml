import Orvale

// One flower of a season's booster: a dimmed bed while it is missing, the flower once it stands.
Node {
    id: marker

    property string flower: ""
    property var img_IsAchieved: [off, on]

    script: "LobbyEventChangeableItemView"
    width: 120; height: 120

    Sprite { id: off; anchors.centerIn: parent; width: 104; height: 104; sprite: marker.flower; grey: true; color: "#a0ffffff" }
    Node {
        id: on
        anchors.fill: parent
        pivot: Qt.point(0.5, 0.5)
        active: false
        Sprite { anchors.centerIn: parent; width: 150; height: 150; sprite: "fx_glow" }
        Sprite { anchors.centerIn: parent; width: 108; height: 108; sprite: marker.flower }
    }
}
