import Orvale

// The 24 places of a storage in four rows, with the stacks on top of them.
Node {
    id: grid

    readonly property alias items: itemLayer

    width: slotGrid.width; height: slotGrid.height

    Well { anchors.fill: parent; anchors.margins: -10 }
    GridBox {
        id: slotGrid
        script: "FarmInventorySlotController"
        columns: 6; spacing: 10; rowSpacing: 10
        property var slots: slotGrid

        Repeater { model: 24; StorageSlotCell { slotIndex: index } }
    }
    Node { id: itemLayer; anchors.fill: parent }
}
