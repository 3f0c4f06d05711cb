import Orvale

// The time left in the player's season, or that it is over.
Node {
    script: "SeasonTimerView"
    width: 280
    height: 60

    Pill {
        id: goRunning
        anchors.fill: parent

        HBox {
            anchors.centerIn: parent; spacing: 8
            Sprite { width: 40; height: 40; sprite: "ui_clock" }
            Label { id: text; size: 32; color: "white"; wrap: false }
        }
    }
    Pill {
        id: goOver
        anchors.fill: parent
        color: "#b38c2420"

        Label { anchors.centerIn: parent; size: 30; color: "white"; term: "UISeasonStep_Over"; wrap: false }
    }
}
