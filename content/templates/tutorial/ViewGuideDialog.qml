import Orvale

View {
    readonly property var message: panel.label

    script: "GuideDialog"

    Node {
        id: contentBG
        width: panel.width
        height: panel.height

        GuideBox {
            id: panel
            y: 20

            IconButton { id: buttonOK; tone: "green"; icon: "sign_tick"; x: parent.width - 128; y: parent.height - 132 }
        }
    }
}
