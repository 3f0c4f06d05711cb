import Orvale

// Up to five rewards of an offer in a row, in the detailed look; the slot after the last reward holds the event points.
// The cells narrow when all five are used.
Well {
    readonly property var cells: [cell0, cell1, cell2, cell3, cell4]
    readonly property real cellWidth: cell4.active ? 136 : 168

    width: 780; height: 220

    HBox {
        anchors.centerIn: parent
        spacing: cell4.active ? 14 : 24

        PackCell { id: cell0; width: cellWidth; forceShowCount: true }
        PackCell { id: cell1; width: cellWidth; forceShowCount: true }
        PackCell { id: cell2; width: cellWidth; forceShowCount: true }
        PackCell { id: cell3; width: cellWidth; forceShowCount: true }
        PackCell { id: cell4; width: cellWidth; forceShowCount: true }
    }
}
