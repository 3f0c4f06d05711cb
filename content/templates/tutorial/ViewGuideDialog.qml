import Orvale

View {
    readonly property var message: panel.label

    script: "GuideDialog"

    // On a tall screen the board keeps its distance from the bottom edge, and the box goes with it.
    Node {
        y: (parent.height - 1920) / 2
        width: parent.width
        height: parent.height

        Node {
            id: contentBG
            width: panel.width
            height: panel.height

            // The box is drawn where it is placed: what keeps clear of it keeps clear of its frame.
            GuideBox {
                id: panel
                // The text ends short of the tick.
                buttonRoom: 80

                IconButton {
                    id: buttonOK
                    tone: "green"
                    icon: "sign_tick"
                    // A little smaller in the narrow form, so that it and its word fit under the text beside Hob;
                    // it still answers over a whole touch target.
                    width: parent.narrow ? 88 : 104
                    x: parent.width - (parent.narrow ? 112 : 128)
                    y: parent.narrow ? parent.height - 152 : parent.height - 196
                }
                // What the tick does, under it: the next line, or the box goes.
                Label {
                    id: okWord
                    name: "okWord"
                    // Within the frame, which a long word would reach past in the narrow form.
                    x: Math.min(buttonOK.x + (buttonOK.width - width) / 2, parent.width - 24 - width)
                    y: buttonOK.y + buttonOK.height + 2
                    width: 150
                    height: parent.narrow ? 34 : 44
                    // As large beside Hob's words as needed to read where the box is drawn at 70% to stay off the
                    // items in play.
                    size: parent.narrow ? 28 : 36
                    color: Theme.ink
                    align: "center"
                    wrap: false
                    term: "Guide_GotIt"
                }
            }
        }
    }
}
