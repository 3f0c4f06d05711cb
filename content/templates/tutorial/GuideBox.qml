import Orvale

// Hob beside what he has to say. It grows with its text.
Panel {
    property alias label: boxText
    // What a button in the box's lower right corner takes of the text's width.
    property real buttonRoom: 0

    width: 1044
    height: Math.max(336, textBG.height + 96)

    Sprite { x: 4; anchors { bottom: parent.bottom; bottomMargin: 24 } width: 276; height: 299; sprite: "customer_hob" }
    Node {
        id: textBG
        x: 286
        anchors.verticalCenter: parent.verticalCenter
        width: 680 - parent.buttonRoom
        height: boxText.height

        BodyText { id: boxText; name: "message"; width: parent.width; align: "left"; size: 42 }
    }
}
