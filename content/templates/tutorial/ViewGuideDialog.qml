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
                    x: parent.width - (parent.narrow ? 124 : 128)
                    y: parent.narrow ? 28 : parent.height - 132
                }
            }
        }
    }
}
