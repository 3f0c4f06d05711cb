import Orvale

Button {
    name: "answerButton"
    script: "DialogueItemView"
    width: 920; height: 128
    pressScale: 0.97
    // It comes where the player taps to go on: the tap after that one is no answer unread.
    settle: 0.5

    Sprite { anchors.fill: parent; sprite: "ui_button_teal" }
    OutlinedText {
        id: answer
        anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: 10; bottomMargin: 24 }
        size: 40; tone: "teal"
    }
}
