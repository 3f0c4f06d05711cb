import Orvale

// The grid of cells and the layers that items live in. Code sets `rows`.
Node {
    id: board

    readonly property int cellSize: 140
    readonly property int columns: 7
    property int rows: 8
    // The most rows that this board has, for which the screen sizes the frame: a board that gains a row keeps its
    // cells. Code sets it with `rows`.
    property int mostRows: 9
    readonly property real mostHeight: mostRows * cellSize + 56
    // The rows that the screen around the frame makes room for. When a row opens while the player is on the board,
    // code sets it once the board is in sight, and `gliding` lets the whole slide up to its new place where the
    // player sees it.
    property int shownRows: 8
    readonly property real shownHeight: shownRows * cellSize + 56
    property bool gliding: false

    script: "BoardSlotController"
    injectId: "Board"
    width: columns * cellSize + 44
    height: rows * cellSize + 56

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
        Node { id: itemLayer; injectId: "MergeItemParent"; anchors.fill: parent }
        ExpandOffer { y: 8 * board.cellSize; width: parent.width; height: board.cellSize }
        Node { id: effectLayer; injectId: "BoardEffectParent"; anchors.fill: parent }
        Node { id: moveLayer; injectId: "MergeItemMoveParent"; anchors.fill: parent }
    }

    // Where a dragged item's centre may go: the board, and down to the inventory.
    Node { id: itemZone; anchors.fill: parent; anchors.margins: 40; anchors.bottomMargin: -290 }
}
