import Orvale

// One item that the customer asks for; ticked while the board holds enough of it.
Card {
    script: "EventDialogueQuestNeedItemView"
    property var goComplete: [tick]

    width: 112; height: 112

    Sprite { id: imageIcon; anchors.fill: parent; anchors.margins: 10 }
    Button { id: buttonInfo; anchors.fill: parent; pressScale: 1 }
    Sprite { id: tick; x: parent.width - 46; y: -8; width: 52; height: 52; sprite: "sign_tick"; active: false }
}
