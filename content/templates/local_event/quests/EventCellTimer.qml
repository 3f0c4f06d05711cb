import Orvale

// The time one local event has left, in the quest list, shown only for that event; greyed once it has run out.
Node {
    property string targetEvent: "Lemon"

    script: "TargetEventCellItemView OpenEventScrollerCellItemTimerView"
    width: 240
    height: 52

    Pill {
        id: goEnabled
        anchors.fill: parent
        color: "#cc4a2c1a"
        active: false

        Sprite { x: 6; y: 4; width: 44; height: 44; sprite: "ui_clock" }
        Label { id: textRemainTime; x: 54; width: parent.width - 64; height: parent.height; size: 28; color: "#ffe79a"; align: "center"; wrap: false }
    }
    Pill {
        id: goDisabled
        anchors.fill: parent
        color: "#99695f58"

        Label { anchors.fill: parent; term: "UIEvent_TimeOver"; size: 26; color: "#f4ede4"; align: "center"; wrap: false }
    }
}
