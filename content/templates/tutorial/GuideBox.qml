import Orvale

// Hob beside what he has to say. It grows with its text. Given a `column`, it stands as narrow as that, as beside a
// short board: Hob above his words, which are drawn smaller and run down the box.
Panel {
    property alias label: boxText
    // What a button in the box's lower right corner takes of the text's width.
    property real buttonRoom: 0
    // The width of the narrow form; 0 for the box across the screen.
    property real column: 0
    readonly property bool narrow: column > 0
    // In the narrow form, Hob's face and a button beside it, with its word under it, take the box's top.
    readonly property real faceHeight: 150

    width: narrow ? column : 1044
    height: narrow ? textBG.y + textBG.height + 52 : Math.max(336, textBG.height + 96)

    Sprite {
        id: face
        x: 4
        y: parent.narrow ? 18 : parent.height - 24 - height
        width: parent.narrow ? 104 : 276
        height: width * 299 / 276
        sprite: "customer_hob"
    }
    // In the narrow form Hob stands on a line across the box, as he stands on its frame across the screen, rather
    // than end in mid-air where his picture is cut.
    Rectangle {
        visible: parent.narrow
        // Under him alone, short of the tick's word in the box's top right corner.
        x: 12
        y: face.y + face.height - 2
        width: face.width
        height: 4
        color: Theme.sand
    }
    Node {
        id: textBG
        x: parent.narrow ? 36 : 286
        // In the middle of the box's height, reckoned from its own so that the two never wait on each other.
        y: parent.narrow ? parent.faceHeight : Math.max(336 - height, 96) / 2
        width: parent.narrow ? parent.width - 72 : 680 - parent.buttonRoom
        height: boxText.height

        BodyText { id: boxText; name: "message"; width: parent.width; align: "left"; size: parent.parent.narrow ? 28 : 42 }
    }
}
