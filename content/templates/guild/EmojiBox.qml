import Orvale

// An emoticon of the chat; each trigger makes it hop and wobble once.
Node {
    id: box

    property int trigger: 0
    property string picture: "Emoticon_1"

    script: "EmoticonItemView"
    width: 220; height: 220

    onTriggerChanged: hop.restart()

    Sprite {
        id: face
        anchors.fill: parent
        sprite: box.picture
        transformOrigin: Item.Bottom
    }
    SequentialAnimation {
        id: hop
        NumberAnimation { target: face; property: "scale"; to: 1.18; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: face; property: "rotation"; to: -8; duration: 90 }
        NumberAnimation { target: face; property: "rotation"; to: 8; duration: 120 }
        NumberAnimation { target: face; property: "rotation"; to: 0; duration: 90 }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
    }
}
