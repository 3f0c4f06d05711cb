import Orvale

// A speaker of the story: the portrait, the talk mark and the name.
Node {
    script: "ImageProfileEventView"
    property bool reverseX: false
    property string nameAdditional1: ""
    property string nameAdditional2: ""
    property bool showName: true

    width: 180; height: 250

    Sprite { anchors.fill: parent; anchors.bottomMargin: 40; sprite: "ui_disc"; color: "#ffe9c4" }
    Node {
        anchors.fill: parent; anchors.bottomMargin: 44
        clip: true
        Sprite { id: img_Portrait; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 170; height: 210; pivot: Qt.point(0.5, 0.5) }
    }
    // Three dots: this one is speaking.
    Pill {
        id: img_Talk
        x: parent.width - 64; y: 2; width: 64; height: 34
        color: "#cc33b3a9"
        HBox {
            anchors.centerIn: parent; spacing: 5
            Sprite { width: 10; height: 10; sprite: "ui_disc" }
            Sprite { width: 10; height: 10; sprite: "ui_disc" }
            Sprite { width: 10; height: 10; sprite: "ui_disc" }
        }
    }
    Pill {
        anchors.bottom: parent.bottom
        width: parent.width; height: 52
        active: showName
        OutlinedText { id: text_Name; anchors.fill: parent; anchors.margins: 6; size: 30; tone: "teal"; wrap: false }
    }
}
