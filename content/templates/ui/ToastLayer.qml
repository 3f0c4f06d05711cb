import Orvale

// Five toasts in a column that grows upwards from the middle of the screen.
Node {
    script: "BubbleupNoticeView"
    anchors.fill: parent

    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: -60 }
        reverse: true
        spacing: 10

        Repeater {
            model: 5

            Node {
                script: "BubbleupNoticeItemView"
                width: 1000
                height: 116

                Pill {
                    id: body
                    name: "toast"
                    anchors.centerIn: parent
                    width: message.width + 96
                    height: parent.height
                    color: "#eb4a2c1a"
                    borderScale: 1.6
                    active: false

                    Label { id: message; anchors.centerIn: parent; maxWidth: 900; height: 100; size: 40; color: Theme.cream }
                }
            }
        }
    }
}
