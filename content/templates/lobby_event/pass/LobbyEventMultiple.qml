import Orvale

// The event's point multiplier: its factor, the time it still runs, and the ad that adds to it ("2/2", then "1/2").
Card {
    id: multiple

    property string lobbyEvent
    property string buttonTone: "green"

    script: "MultipleEventPointView"
    tone: "cream"
    width: 640
    height: 128

    Sprite { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; sprite: "hud_boost" }
    OutlinedText { id: textMultiple; x: 24; y: 60; width: 84; size: 40; tone: "gold"; wrap: false }
    // Centred while no boost runs, above its time while one does.
    CaptionText { x: 124; y: goRemainTime.active ? 14 : (parent.height - height) / 2; width: 250; height: 46; align: "left"; term: "LobbyEventMultiple_Title"; wrap: false }
    Pill {
        id: goRemainTime
        x: 124; y: 64; width: 230; height: 48
        HBox {
            anchors.centerIn: parent; spacing: 8
            Sprite { width: 36; height: 36; sprite: "ui_clock" }
            Label { id: textRemainTime; size: 30; color: "white"; wrap: false }
        }
    }
    PushButton {
        id: btnFree
        name: "multipleAd"
        x: parent.width - width - 16; anchors.verticalCenter: parent.verticalCenter
        width: 240; height: 100
        tone: multiple.buttonTone
        icon: "Icon_advertisement"
        text: "2/2"
    }
    property Item textFree: btnFree.label
}
