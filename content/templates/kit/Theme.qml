pragma Singleton
import QtQuick

// The palette and the measures that all screens share.
QtObject {
    readonly property color ink: "#6b4226"
    // Captions and small print: lighter than the ink, yet dark enough to read at their least size on the sand of
    // the wells and the beige cards (4.6 to 1 there), not only on cream.
    readonly property color faintInk: "#74502f"
    readonly property color cream: "#fff1d0"
    readonly property color sand: "#ecca8d"
    readonly property color wood: "#d39450"
    readonly property color teal: "#33b3a9"
    readonly property color green: "#4aa52f"
    readonly property color gold: "#ffc533"
    readonly property color red: "#e5483c"
    readonly property color shade: "#a6231a2b"
    // Green and red for words written on cream and the cards, which stand out from them as the faint ink does.
    readonly property color greenInk: "#2f7a1e"
    readonly property color redInk: "#c0392b"

    // The tones that buttons, ribbons, bars, cards and tabs come in, with the outline of white text on each.
    readonly property var edge: ({
        green: "#2c6b1c", gold: "#a3560c", teal: "#14595c", red: "#8c2420",
        blue: "#1d4a94", purple: "#4f2c8c", grey: "#5f5b56", wood: "#6b3b1c"
    })

    readonly property int titleSize: 58
    readonly property int headingSize: 46
    readonly property int bodySize: 38
    readonly property int captionSize: 30

    readonly property int gap: 28
    readonly property int touchSize: 96
    // The strip at the top of the screen that the balances take.
    readonly property int topHudHeight: 150
}
