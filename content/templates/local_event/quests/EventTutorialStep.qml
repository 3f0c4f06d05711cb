import Orvale

// One step of a local event's explanation: a picture over a line.
Node {
    property alias sprite: picture.sprite
    property alias term: caption.term

    width: 240
    height: 300

    Sprite { anchors.fill: parent; sprite: "ui_disc"; color: "#33ffffff"; anchors.bottomMargin: 100 }
    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 180; height: 180 }
    CaptionText { id: caption; y: 196; width: parent.width; height: 104; size: 28 }
}
