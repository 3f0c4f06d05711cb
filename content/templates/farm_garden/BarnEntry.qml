import Orvale

// A farm-quest plant on the barn's page, and how many the barn holds.
Node {
    script: "FarmBarnItemView"
    width: 170; height: 170

    Sprite { id: background; anchors.fill: parent }
    Sprite { id: icon; anchors.fill: parent; anchors.margins: 18 }
    OutlinedText {
        id: number
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 6 }
        size: 36; wrap: false; align: "right"
    }
}
