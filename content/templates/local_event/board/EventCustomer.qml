import Orvale

// A customer of the lemon grove behind a tray of what they ordered, with the coins and experience they pay.
Node {
    id: customer

    property bool ready: false

    name: "lemonCustomer"
    script: "EventCustomer"
    width: 250
    height: 250
    pivot: Qt.point(0.5, 0)

    Button {
        id: buttonClick
        name: "lemonCustomerButton"
        anchors.fill: parent
        pressScale: 0.97
    }
    Sprite { x: -40; y: -10; width: parent.width + 80; height: 260; fit: false; sprite: "fx_glow"; color: "#fff6b8"; active: customer.ready }
    Sprite { id: imageCustomer; x: 14; y: 0; width: 144; height: 156; pivot: Qt.point(0.5, 0); sprite: "customer_lemon_mira" }

    Node {
        id: transformQuest
        anchors.fill: parent
        pivot: Qt.point(0.5, 0)

        Sprite { id: imageBg; y: 128; width: parent.width; height: 118; sprite: "Ui_pasture_tesk" }
        Sprite { id: imageFrame; y: 128; width: parent.width; height: 118; sprite: "UI_frame" }
        Sprite { id: imageLine; x: 24; y: 232; width: parent.width - 48; height: 6; sprite: "ui_pill"; color: "#d8b48e" }
        HBox {
            id: transformNeedItemParent
            anchors.horizontalCenter: parent.horizontalCenter
            y: 136

            EventNeedItem {}
        }
        Pill {
            x: parent.width - 112; y: 4; width: 108; height: 44
            color: "#cc4a2c1a"

            Sprite { id: imageCoin; x: -6; y: -2; width: 48; height: 48; sprite: "icon_event_coin" }
            Label { id: textRewardCoin; x: 40; width: parent.width - 46; height: parent.height; size: 30; color: "#ffe79a"; align: "center"; wrap: false }
        }
        Sprite { id: imageXP; x: parent.width - 56; y: 54; width: 48; height: 48; sprite: "icon_xp" }
        Pill {
            x: parent.width - 112; y: 104; width: 108; height: 36
            color: "#cc5a3a8c"
            active: false

            Label { id: points; anchors.fill: parent; size: 24; color: "#ffffff"; align: "center"; wrap: false }
        }
        Label { id: textDevId; x: 4; y: 4; size: 24; color: Theme.ink; active: false }
    }

    // The customer's own bubble; the counter's bubble is the one that speaks.
    Node {
        id: transformDialog
        x: 10; y: -20; width: 1; height: 1
        active: false
        Label { id: textDialog; active: false }
    }


    Component { id: needPrefab; EventNeedItem {} }
}
