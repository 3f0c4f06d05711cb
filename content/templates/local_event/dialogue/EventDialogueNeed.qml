import Orvale

// One need of a request: what, how many of it are held, and a tick once that is enough.
Card {
    script: "EventDialogueQuestInfoItemView"
    property int count: 0
    property var goCompletes: [done]
    property var goBeforeCompletes: [missing]

    width: 120; height: 120

    Sprite { id: image; anchors.fill: parent; anchors.margins: 10 }
    Button { id: btnInformation; anchors.fill: parent; pressScale: 1 }
    OutlinedText {
        id: textCount
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 40; size: 28; align: "right"; wrap: false
    }
    Sprite { id: done; x: parent.width - 42; y: -6; width: 48; height: 48; sprite: "sign_tick" }
    Node { id: missing }
}
