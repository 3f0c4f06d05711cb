import Orvale

Button {
    name: "answerButton"
    script: "DialogueItemView"
    width: 920; height: 128
    pressScale: 0.97
    // Fades in quickly, but takes a tap only once the player has had a moment to read it: a click at the pace of
    // reading on, meant for the line before, is no answer.
    property real fadeIn: 0.4
    settle: 1

    Sprite { anchors.fill: parent; sprite: "ui_button_teal" }
    OutlinedText {
        id: answer
        anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: 10; bottomMargin: 24 }
        size: 40; tone: "teal"
    }
}
