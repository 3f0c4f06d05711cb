import Orvale

// Beside the lemon grove's board: the grove's coins, and a counter with room for three customers and the bubble in
// which a served one says thank you.
Node {
    id: row

    property var slots: [slot0, slot1, slot2]

    name: "lemonCustomers"
    script: "EventCustomerViewController"
    anchors.fill: parent

    Sprite { x: -400; y: 206; width: parent.width + 800; height: 44; sprite: "order_counter"; z: -1 }

    Pill {
        name: "eventCoinCounter"
        injectId: "RectTransformEventCoin"
        x: 24; y: 14; width: 170; height: 56
        color: "#cc4a2c1a"

        Sprite { x: -8; y: -4; width: 64; height: 64; sprite: "icon_event_coin" }
        Label { script: "EventCoinText"; x: 56; width: parent.width - 66; height: parent.height; size: 32; color: "#ffe79a"; align: "center"; wrap: false }
    }

    // The grove's board grows by a row once this is bought.
    Node {
        property string ident: "LemonTree"

        name: "lemonBoardExpand"
        script: "LemonTreeItemContentsView"
        x: 16; y: 90; width: 186; height: 64

        Button {
            id: btnBuy
            anchors.fill: parent

            Pill {
                anchors.fill: parent
                color: "#e62f7d4f"

                Sprite { x: 4; y: 10; width: 44; height: 44; sprite: "sign_plus" }
                Label { x: 48; width: parent.width - 54; height: parent.height; term: "UIEventBoard_Expand"; size: 24; minSize: 24; color: "#ffffff"; align: "center"; lineSpacing: 0.85 }
            }
        }
    }

    HBox {
        x: 210; spacing: 16
        height: parent.height

        Node { id: slot0; name: "customerSlot0"; script: "EventCustomerSlotView"; width: 250; height: 250 }
        Node { id: slot1; name: "customerSlot1"; script: "EventCustomerSlotView"; width: 250; height: 250 }
        Node { id: slot2; name: "customerSlot2"; script: "EventCustomerSlotView"; width: 250; height: 250 }
    }

    // Hidden until a served customer speaks.
    Node {
        id: transformDialog
        x: 24; y: 84; width: 176; height: 120
        pivot: Qt.point(0.5, 0)
        scale: 0

        Sprite { anchors.fill: parent; sprite: "ui_bubble" }
        Label { id: textDialog; anchors.fill: parent; anchors.margins: 12; size: 24; minSize: 24; color: Theme.ink; align: "center"; valign: "center" }
    }

    Component { id: customerPrefab; EventCustomer {} }
}
