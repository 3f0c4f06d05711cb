import Orvale

// The four emoticons, over the chat; a tap sends one, a tap beside closes them.
Node {
    id: picker

    script: "Guild_EmoticonViewView"

    Button { id: btnBackHide; anchors.fill: parent; pressScale: 1; Rectangle { anchors.fill: parent; color: "#40231a2b" } }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        width: 900; height: 320

        GridBox {
            id: items
            anchors.centerIn: parent
            columns: 4
            spacing: 16

            Repeater {
                model: 4
                Button {
                    id: item

                    property int emoticonIndex: model.index
                    readonly property Item button: item
                    readonly property Item emoticon: face

                    script: "GuildEmoticonItemView"
                    width: 190; height: 220
                    pressScale: 0.92

                    EmojiBox { id: face; anchors.centerIn: parent; width: 180; height: 180; picture: "Emoticon_" + (model.index + 1) }
                }
            }
        }
        CloseButton { id: btnHide; x: parent.width - 84; y: -26 }
    }
}
