import Orvale

// A customer behind a tray of what they have ordered, with what they pay beside them.
Node {
    id: order

    property int needCount: 1
    readonly property int slotCount: needCount + (btnCompleteVideo.active ? 1 : 0)
    property bool ready: false
    property bool isVip: false
    property bool canSkip: false
    // The counter shrinks its customers to fit them all in; their figures grow back as they shrink, so that they are
    // drawn at their own size, down to a card of 40%: the counts, the pay and the bonus read as on a whole card.
    readonly property real figures: 1 / Math.max(0.4, Math.min(1, scale))
    readonly property real leastSize: 24 * figures
    // Where a short screen lifts the smallest letters, they are lifted by what the counter takes from the card too.
    readonly property real fitScale: scale

    property string initial: "Arrive"
    property var clips: [
        { name: "Arrive", duration: 0.7, next: "Idle", tracks: [
            { node: actor, times: [0, 0.4, 0.8, 1], y: [-90, -90, 8, 0], alpha: [0, 0, 1, 1] },
            { node: front, times: [0, 0.4, 0.75, 1], scale: [0.6, 0.6, 1.06, 1], alpha: [0, 0, 1, 1] }] },
        { name: "Idle", duration: 2.6 + Math.random(), loop: true, tracks: [{ node: actor, y: [0, -4, 0], rotation: [0, 1.2, 0] }] },
        { name: "Cheer", duration: 0.7, next: "Idle", tracks: [{ node: actor, y: [0, 12, -4, 8, 0], rotation: [0, 5, 0, -4, 0] }] },
        { name: "Leave", duration: 0.35, tracks: [
            { node: actor, times: [0, 0.3, 1], y: [0, 12, -90], alpha: [1, 1, 0] },
            { node: front, times: [0, 0.3, 1], scale: [1, 1.08, 0.5], alpha: [1, 1, 0] }] }]

    script: "BoardTaskItemInfo Animator"
    width: Math.max(231, slotCount * 102 + 20)
    height: 250

    Sprite { x: -50; y: -10; width: parent.width + 100; height: 260; fit: false; sprite: "fx_glow"; color: "#fff6b8"; active: order.ready }
    // The customer stands left of the pay and Give, which nothing covers: as wide as the room that a long pay leaves,
    // and reaching no further past the card's edge than its pay does on the other side, a third of the counter's gap.
    Sprite {
        id: actor
        x: (order.width - 231) / 2 - 10
        y: 156 - height
        width: Math.min(124, side.x + pay.x - 8 - x)
        height: width * 156 / 144
        pivot: Qt.point(0.5, 0)
        sprite: "customer_postie"
    }
    // The customer answers a tap; the tray and its buttons, drawn over it, keep theirs.
    Button { id: actorButton; x: actor.x; y: actor.y; width: actor.width; height: 128 - actor.y; pressScale: 1 }

    Node {
        id: front
        anchors.fill: parent

        Sprite { id: tray; y: 128; width: parent.width; height: 118; sprite: order.ready ? "order_tray_ready" : "order_tray"; raycast: true }
        HBox {
            id: items
            // Read by the needs' counts: 30 units are 12 device pixels in a phone's window, whose screen draws the
            // canvas at 0.41 of a pixel a unit.
            property real textSize: 30 * order.figures
            x: (parent.width - order.slotCount * 102) / 2
            y: 132

            Repeater { model: 3; OrderNeed {} }
        }
        Button {
            id: btnCompleteVideo
            x: items.x + order.needCount * 102; y: 136; width: 102; height: 100

            Sprite { x: 3; y: 4; width: 96; height: 92; sprite: "ui_button_purple"; borderScale: 0.55 }
            Sprite { x: 31; y: 10; width: 40; height: 40; sprite: "sign_play" }
            Sprite { x: 13; y: 48; width: 34; height: 34; sprite: "icon_coin" }
            OutlinedText { x: 42; y: 44; width: 58; height: 40; size: 28 * order.figures; tone: "purple"; term: "Order_Double"; wrap: false }
        }
        // Kept at its size as the card shrinks, as its figures are, and so grown from its left end towards the card's
        // edge where Give leaves it too little room on the card's own, rather than under Give.
        VipCountdown {
            id: limtVip
            x: Math.min(-4, side.x - 8 - width * order.figures); y: 102; width: 112
            pivot: Qt.point(0, 0.5)
            scale: order.figures
        }
        // What the order earns for a running season, on the tray's rim.
        LobbyEventBadges { id: canEarnEventPointsObjView; lobbyEventEarnType: "QuestComplete"; x: 4; y: 64 }

        Node {
            id: side
            x: (order.width + 231) / 2 - 115; width: 125; height: 130

            // The pay stands clear above the button, which keeps its full height over the tray's rim.
            Pill {
                id: pay
                x: parent.width - width; y: 46 - height; width: Math.max(parent.width, goldText.implicitWidth + 54); height: Math.max(44, 30 * order.figures * 1.3)
                color: "#cc4a2c1a"

                Sprite { x: -6; anchors.verticalCenter: parent.verticalCenter; width: parent.height + 4; height: width; sprite: "icon_coin" }
                Label { id: goldText; x: parent.height - 4; width: parent.width - parent.height - 4; height: parent.height; size: 30 * order.figures; color: "#ffe79a"; align: "center"; wrap: false }
            }
            // Once the order is ready, left of Give, over the customer's coat; there too for a VIP member, whose skips
            // take the row above the skip button.
            Sprite {
                id: giftDisc
                readonly property bool aside: order.ready || order.isVip
                x: aside ? -54 : 0; y: aside ? 80 : 60; z: 1
                width: aside ? 46 : 64; height: width
                sprite: "ui_disc"; color: "#e6fff6dc"
                visible: giftImage.sprite !== ""

                Sprite { id: giftImage; anchors.fill: parent; anchors.margins: 2 }
            }
            // Small and quiet, unless the player is a VIP with skips left; locked before the player is one, and a tap
            // says why.
            Button {
                id: vipJumpOrderButton
                x: 60; y: 62; width: 72; height: 72

                Node { anchors.fill: parent; anchors.margins: -12; raycast: true }
                Sprite {
                    id: skipDisc
                    // Above the tray's rim, lock and all.
                    anchors.centerIn: parent
                    width: 44; height: 47
                    sprite: "ui_round_grey"; opacity: 0.85
                    active: !order.isVip

                    Sprite { x: 9; y: 8; width: 28; height: 28; sprite: "sign_skip"; grey: true; opacity: 0.6 }
                    Sprite { id: skipLock; x: 20; y: 22; width: 30; height: 30; sprite: "ui_lock"; active: !order.isVip }
                }
                Sprite {
                    anchors.fill: parent
                    sprite: order.canSkip ? "ui_button_gold" : "ui_button_grey"; borderScale: 0.45
                    // Switched off rather than hidden, so that its texts count for nothing while it is away.
                    active: order.isVip

                    // The skips left reach past the button's sides: they stand over the middle of the pay's column,
                    // within the card, clear of the customer at its left and the next card's at its right. A long
                    // word, or a short screen that lifts the letters, takes the column's whole width.
                    Label { id: vipSkipNum; x: (side.width - width) / 2 - vipJumpOrderButton.x; y: 31 - height; width: Math.max((parent.width + 32) * order.figures, Math.min(implicitWidth + 6, side.width * order.figures)); height: 28 * order.figures; size: Math.max(24, order.leastSize); minSize: order.leastSize; color: Theme.ink; outline: 4; outlineColor: "#fff6dc"; align: "center"; wrap: false }
                    Sprite { x: 4; y: 30; width: 28; height: 28; sprite: "icon_diamond" }
                    Label { id: vipSkipPrice; x: 30; y: 43 - height / 2; width: 40 * order.figures; height: 30 * order.figures; size: 24 * order.figures; color: Theme.ink; outline: 4; outlineColor: "#fff6dc"; align: "center"; wrap: false }
                }
            }
            PrimaryButton {
                id: btnComplete
                x: 0; y: 56; width: 125; height: 74
                active: order.ready
                textSize: Math.max(32, order.leastSize)
                label.maxWidth: 126 * order.figures
                term: "Order_Deliver"

                Node { anchors.fill: parent; anchors.margins: -12; anchors.topMargin: -50; raycast: true }
            }
        }
    }
}
