import Orvale

// One reward of a pack on offer.
ItemSlot {
    id: cell

    property string viewType: "Detailed"
    property bool forceShowCount: false
    property var backgrounds: ["ui_card_cream", "ui_card_gold", "ui_card_green", "ui_card_blue", "ui_card_purple", "ui_card_red"]
    readonly property Item background: cell

    readonly property Item btnInfo: info

    script: "MultipleItemInfoView"

    // Only a decoration's cell shows it: it looks at the decoration where it would stand in town.
    IconButton { id: info; x: cell.width - width + 14; y: -14; width: 56; icon: "sign_question"; tone: "gold"; active: false }
}
