import Orvale

// The next reward that waits for room on the board.
Button {
    script: "StackButton"
    injectId: "StackButton"
    width: 160
    height: 160
    active: false

    Spinning { id: effectInOut; script: "ScaleInOutEffect"; anchors.fill: parent; anchors.margins: -60; sprite: "fx_rays"; color: "#fff3b0"; period: 10 }
    Card { anchors.fill: parent; tone: "gold" }
    Sprite { id: imageItem; anchors.fill: parent; anchors.margins: 12 }
    RedDot { id: count; x: parent.width - 42; y: -14; width: 58 }
    BobbingHand { id: hand; x: parent.width / 2; y: parent.height * 0.3; active: false }

    readonly property var textStackCount: count.label
}
