import Orvale

// A tile with a picture (`image`) and an amount (`label`).
Card {
    property alias icon: slotIcon.sprite
    property alias text: slotLabel.text
    property alias textSize: slotLabel.size
    readonly property alias label: slotLabel
    readonly property alias image: slotIcon

    width: 160
    height: width

    Sprite { id: slotIcon; anchors.fill: parent; anchors.margins: parent.width / 12 }
    OutlinedText {
        id: slotLabel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 6 }
        height: 46
        size: 34
        align: "right"
        wrap: false
    }
}
