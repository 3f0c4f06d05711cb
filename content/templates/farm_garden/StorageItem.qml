import Orvale

// A stack in the storage. Tap: one piece onto the board. Drag: to another place.
Button {
    name: "storageItem"
    script: "FarmInventoryItemView FarmInventoryItemViewViewMoveHandler FarmInventoryItemViewViewDragAndDropHandler"
    width: 124; height: 124

    Sprite { id: imageIcon; anchors.fill: parent; anchors.margins: 6 }
    OutlinedText {
        id: textCount
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8; bottomMargin: 2 }
        size: 34; wrap: false; align: "right"
    }
}
