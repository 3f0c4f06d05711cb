import Orvale

// A story dialogue, between the bars of the letterbox. The middle of the screen stays clear for the town.
View {
    id: dialogueView

    readonly property real letterbox: height * 0.06
    property var talkers: [leftTalker, centerTalker, rightTalker]
    property bool useStack: false
    property string topUIType: "Empty"

    script: "FullDialogueView"
    animation: "fade"

    Sprite { id: backdrop; anchors.centerIn: parent; width: height * 1080 / 1920; height: Math.max(parent.height, parent.width * 1920 / 1080); fit: false; active: false }
    Button { id: touchBG; anchors.fill: parent; pressScale: 1 }

    Node {
        id: dialogue
        anchors.fill: parent

        DialogueTalker { id: leftTalker; side: -1; box: defaultView; nameTag: leftName }
        DialogueTalker { id: centerTalker; side: 0; box: defaultView; nameTag: centerName }
        DialogueTalker { id: rightTalker; side: 1; box: defaultView; nameTag: rightName }

        Panel {
            id: defaultView

            property bool narrating: false

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: dialogueView.letterbox + 16 }
            width: 1040; height: 330
            raycast: false

            BodyText {
                id: line
                anchors { fill: parent; leftMargin: 72; rightMargin: 72; topMargin: 74; bottomMargin: 58 }
                size: 46
                color: defaultView.narrating ? "#1f6f70" : Theme.ink
                align: defaultView.narrating ? "center" : "left"
                valign: defaultView.narrating ? "center" : "top"
            }
            Sprite {
                id: nextMark

                property string initial: "Nod"
                property var clips: [{ name: "Nod", duration: 0.9, loop: true, tracks: [{ node: nextMark, y: [0, -12, 0] }] }]

                script: "Animator"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 56; bottomMargin: 4 }
                sprite: "dialogue_next"
            }
        }

        Node {
            id: selectableView
            anchors.fill: parent
            active: false

            // The line that the answers answer stays where it was read, and a tap there to read on picks nothing.
            Panel {
                id: questBox
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: dialogueView.letterbox + 16 }
                width: defaultView.width; height: defaultView.height
                raycast: false

                BodyText {
                    id: questLine
                    anchors { fill: parent; leftMargin: 72; rightMargin: 72; topMargin: 74; bottomMargin: 58 }
                    size: 46
                    color: defaultView.narrating ? "#1f6f70" : Theme.ink
                    align: defaultView.narrating ? "center" : "left"
                    valign: defaultView.narrating ? "center" : "top"
                }
                // On the box's top edge, between the portraits, a mark that points up to the answers: in a tall window
                // they stand far above the line, and the player's eye is here.
                Sprite {
                    id: answersMark

                    property string initial: "Nod"
                    property var clips: [{ name: "Nod", duration: 0.9, loop: true, tracks: [{ node: answersMark, y: [0, 14, 0] }] }]

                    script: "Animator"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -34 }
                    width: 100; height: 84
                    sprite: "dialogue_next"; flipY: true
                }
            }

            // Away from where the player taps to read on: from the top letterbox, over Skip's place, which a choice
            // does not offer, so that the town below them shows what the line speaks of however short the window.
            VBox {
                id: answerList
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: 24
            }
        }

        Node {
            active: defaultView.active || selectableView.active

            DialogueNamePlate { id: leftName; talker: leftTalker }
            DialogueNamePlate { id: centerName; talker: centerTalker }
            DialogueNamePlate { id: rightName; talker: rightTalker }
        }

        SecondaryButton {
            id: skip
            anchors { right: parent.right; top: parent.top; rightMargin: 28; topMargin: dialogueView.letterbox + 44 }
            width: 240; height: 100
            term: "Dialogue_Skip"; icon: "sign_skip"
        }
    }
}
