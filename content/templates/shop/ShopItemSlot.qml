import Orvale

// One reward of a card.
Button {
    readonly property alias image: picture
    readonly property alias label: count

    name: "item"
    script: "ShopItemInfoView"
    width: 170; height: width

    Sprite { id: picture; anchors.fill: parent }
    OutlinedText { id: count; anchors { right: parent.right; bottom: parent.bottom; rightMargin: -10 } size: 42 }
    Sprite {
        id: information
        x: parent.width - 18; y: 0; width: 44; height: 47
        sprite: "ui_round_blue"
        // It stands half outside the slot, and a press on it is a press on the slot.
        raycast: true

        Sprite { x: 8; y: 7; width: 28; height: 28; sprite: "sign_info" }
    }
}
