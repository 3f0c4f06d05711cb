import Orvale

// One step of an explanation: a picture and a line.
HBox {
    property alias icon: stepIcon.sprite
    property alias term: stepText.term

    spacing: 24
    align: "center"

    Card { width: 170; height: 170; Sprite { id: stepIcon; anchors.centerIn: parent; width: 140; height: 140 } }
    BodyText { id: stepText; width: 580; size: 34; align: "left"; wrap: true }
}
