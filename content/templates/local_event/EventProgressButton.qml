import Orvale

// On the lemon grove's board: the event's level on its badge and the time it has left; it opens the progress popup.
HudButton {
    name: "eventProgressButton"
    script: "EventProgressButton"
    injectId: "RectTransformEventButton"
    icon: "hud_lemon"
    active: false

    Sprite {
        x: -6; y: -4; width: 64; height: 64
        sprite: "hud_level"
        OutlinedText { id: textLevel; anchors.fill: parent; anchors.margins: 10; size: 30; tone: "purple"; wrap: false }
    }
    OutlinedText { id: textTime; anchors.bottom: parent.bottom; width: parent.width; height: 44; size: Theme.captionSize; wrap: false }
}
