import Orvale

// The grid of cells and the layers that items live in. Code sets `rows`.
Node {
    id: board

    readonly property int cellSize: 140
    readonly property int columns: 7
    property int rows: 8
    // The most rows that this board has, for which the frame is drawn: a row that opens later is there from the
    // start, closed, so that neither the cells nor what stands round the board move as it opens. Code sets it with
    // `rows`.
    property int mostRows: 9
    readonly property real mostHeight: mostRows * cellSize + 56

    script: "BoardSlotController"
    injectId: "Board"
    width: columns * cellSize + 44
    height: mostHeight

    Sprite { anchors.fill: parent; sprite: "board_frame" }

    Node {
        id: grid
        x: 22; y: 22
        width: board.columns * board.cellSize
        height: 9 * board.cellSize

        // The frame under the grid and the cells, as one picture: the items throb and sparkle over it.
        Flat {
            width: board.columns * board.cellSize
            height: board.rows * board.cellSize

            Sprite { x: -grid.x; y: -grid.y; width: board.width; height: board.height; sprite: "board_frame" }

            Node {
                id: slots

                Repeater {
                    model: 63

                    Sprite {
                        readonly property int column: index % board.columns
                        readonly property int row: Math.floor(index / board.columns)

                        name: "cell_" + column + "_" + row
                        script: "BoardSlot"
                        x: column * board.cellSize
                        y: row * board.cellSize
                        width: board.cellSize
                        height: board.cellSize
                        raycast: true
                    }
                }
            }
        }
        // The rows that are not open yet, shaded as closed, with a lock and, where a level opens them, that level.
        Sprite {
            id: closedRows
            y: board.rows * board.cellSize
            width: parent.width
            height: Math.max(0, board.mostRows - board.rows) * board.cellSize
            active: board.mostRows > board.rows
            sprite: "ui_rounded"
            color: "#6e4a2c1a"

            HBox {
                anchors.centerIn: parent
                spacing: 18
                align: "center"

                Sprite { width: 70; height: 78; sprite: "ui_lock" }
                // On a board drawn smaller for a short screen it reads as large as the captions under the board still,
                // and where that is wider than the board, as beside Hob's box, it takes two lines within the rows.
                OutlinedText {
                    id: closedRowText
                    size: Math.max(Theme.bodySize, Theme.captionSize / board.scale)
                    maxWidth: closedRows.width - 70 - 18 - 48
                    wrap: true
                    active: text !== ""
                }
            }
        }
        Node { id: itemLayer; injectId: "MergeItemParent"; anchors.fill: parent }
        ExpandOffer { y: 8 * board.cellSize; width: parent.width; height: board.cellSize; boardScale: board.scale }
        Node { id: effectLayer; injectId: "BoardEffectParent"; anchors.fill: parent }
        Node { id: moveLayer; injectId: "MergeItemMoveParent"; anchors.fill: parent }
    }

    // Where a dragged item's centre may go: the board, and down to the inventory.
    Node { id: itemZone; anchors.fill: parent; anchors.margins: 40; anchors.bottomMargin: -290 }
}
