import Orvale

// A season's balance on a small dark pill, its token before the number. The label is the node that C++ fills.
Pill {
    id: balance

    property alias icon: balanceIcon.sprite
    readonly property alias label: balanceText

    width: balanceRow.width + 28
    height: 50

    HBox {
        id: balanceRow
        anchors.centerIn: parent
        spacing: 4
        align: "center"
        Sprite { id: balanceIcon; width: balance.height - 4; height: width }
        OutlinedText { id: balanceText; size: Math.round(balance.height * 0.6); wrap: false; tone: "gold"; text: "0" }
    }
}
