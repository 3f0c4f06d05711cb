import Orvale

// Five toasts in a column that grows upwards from the middle of the screen; above the reward popup's title while
// that is up, so that no toast covers the rewards.
Node {
    id: layer

    property bool clearOfRewards: false

    script: "BubbleupNoticeView"
    anchors.fill: parent

    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: layer.clearOfRewards ? 490 : -60 }
        reverse: true
        spacing: 10

        Repeater {
            model: 5

            Node {
                script: "BubbleupNoticeItemView"
                width: 1000
                height: 116

                // A solid plate with a light rim, so that the text reads the same over the dark board and the
                // bright town.
                Pill {
                    id: body
                    name: "toast"
                    anchors.centerIn: parent
                    width: message.width + 96
                    height: parent.height
                    color: Theme.cream
                    borderScale: 1.6
                    active: false

                    // A tail on the edge that faces what the toast speaks of, where its caller placed it away
                    // from that: a square on its corner, half under the plate's dark face.
                    property bool tailShown: false
                    property real tailX: width / 2
                    property bool tailUp: false

                    Node {
                        id: tail
                        active: body.tailShown
                        x: body.tailX - 22; y: body.tailUp ? -22 : body.height - 22
                        width: 44; height: 44
                        rotation: 45

                        Pill { anchors.fill: parent; color: Theme.cream; borderScale: 0.6 }
                        Pill { anchors { fill: parent; margins: 5 } color: "#4a2c1a"; borderScale: 0.5 }
                    }
                    Pill {
                        anchors { fill: parent; margins: 5 }
                        color: "#4a2c1a"
                        borderScale: 1.5
                    }
                    Label { id: message; anchors.centerIn: parent; maxWidth: 900; height: 100; size: 40; bold: true; color: Theme.cream }
                }
            }
        }
    }
}
