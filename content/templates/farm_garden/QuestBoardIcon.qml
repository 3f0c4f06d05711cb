import Orvale

// The item an order asks for, with how many the player holds against how many it needs.
Node {
    id: needIcon

    script: "FarmBoardQuestIcon"
    width: 270
    height: 146

    Button {
        id: info
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2; width: 104; height: 104

        Sprite { anchors.fill: parent; sprite: "ui_disc"; color: "#f3e7cf" }
        Sprite { id: image; anchors.fill: parent; anchors.margins: 8 }
        Sprite { id: complete; x: parent.width - 40; y: -4; width: 48; height: 48; sprite: "ui_check"; active: false }
    }
    HBox {
        id: counts
        anchors.horizontalCenter: parent.horizontalCenter
        // On the disc's foot, so that the order's rewards under it keep clear.
        y: 98
        spacing: 0
        align: "center"

        OutlinedText { id: currentCount; height: 44; size: 36; wrap: false }
        OutlinedText { id: goalCount; height: 44; size: 36; wrap: false }
    }
}
