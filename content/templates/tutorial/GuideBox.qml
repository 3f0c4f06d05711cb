import Orvale

// Hob beside what he has to say. It grows with its text. Given a `column`, it stands as narrow as that, as beside a
// short board: his words, drawn smaller, run down the box, and he stands under them on its frame, as he does across
// the screen, with the button beside him.
Panel {
    property alias label: boxText
    // What a button in the box's lower right corner takes of the text's width.
    property real buttonRoom: 0
    // The width of the narrow form; 0 for the box across the screen.
    property real column: 0
    readonly property bool narrow: column > 0
    // In the narrow form, Hob and a button beside him, with its word under it, take the box's foot, under the text.
    readonly property real footHeight: 164

    width: narrow ? column : 1044
    height: narrow ? textBG.y + textBG.height + footHeight : Math.max(336, textBG.height + 96)

    Sprite {
        id: face
        x: 4
        // On the frame's foot, where his picture ends, in both forms: standing in mid-box he looked cut off.
        y: parent.height - 24 - height
        width: parent.narrow ? 128 : 276
        height: width * 299 / 276
        sprite: "customer_hob"
    }
    Node {
        id: textBG
        x: parent.narrow ? 36 : 286
        // In the middle of the box's height, reckoned from its own so that the two never wait on each other.
        y: parent.narrow ? 32 : Math.max(336 - height, 96) / 2
        width: parent.narrow ? parent.width - 72 : 680 - parent.buttonRoom
        height: boxText.height

        BodyText { id: boxText; name: "message"; width: parent.width; align: "left"; size: parent.parent.narrow ? 28 : 42 }
    }
}
