import Orvale

// Up to four rewards of an offer in a row, in the detailed look; the slot after the last reward holds the event points.
Well {
    readonly property var cells: [cell0, cell1, cell2, cell3]

    width: 780; height: 220

    HBox {
        anchors.centerIn: parent
        spacing: 24

        PackCell { id: cell0; width: 168; forceShowCount: true }
        PackCell { id: cell1; width: 168; forceShowCount: true }
        PackCell { id: cell2; width: 168; forceShowCount: true }
        PackCell { id: cell3; width: 168; forceShowCount: true }
    }
}
