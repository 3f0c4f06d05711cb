import Orvale

// A titled grid of a chain's goods in the handbook.
VBox {
    property alias term: goodsTitle.term
    readonly property alias grid: goodsGrid

    align: "start"

    Node {
        width: 864
        height: 73

        Rectangle { x: 14; width: 836; height: 3; color: Theme.sand }
        CaptionText { id: goodsTitle; x: 16; y: 16; size: 34 }
    }
    GridBox { id: goodsGrid; columns: 4; spacing: 0; rowSpacing: 0 }
}
