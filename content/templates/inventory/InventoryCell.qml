import Orvale

// One slot of the storage, or one that is on offer.
Node {
    id: cell

    property string kind: "Normal"
    property bool filled: false
    property bool locked: false
    property bool forCoins: true
    property bool adReady: true
    property bool guided: false
    readonly property bool onOffer: kind === "ForSale" || kind === "ForAd"

    script: "InventoryCellView"
    width: 156
    height: 168
    z: guided ? 1 : 0

    Button {
        id: slot
        anchors.fill: parent

        Card {
            anchors.fill: parent
            tone: ({ Normal: "cream", Vip: "gold", LockedVip: "grey", Ad: "purple", ForSale: "green", ForAd: cell.adReady ? "purple" : "grey" })[cell.kind]
            opacity: cell.filled || cell.onOffer ? 1 : 0.55
        }
        Sprite { anchors.centerIn: parent; width: 84; height: 84; sprite: "Icon_crown"; grey: cell.kind === "LockedVip"; opacity: 0.6; active: cell.kind.endsWith("Vip") && !cell.filled }
        Sprite { id: icon; anchors.centerIn: parent; width: 136; height: 136 }
        Sprite { x: 4; y: parent.height - 62; sprite: "item_lock"; active: cell.locked || cell.kind === "LockedVip" }

        Node {
            anchors.fill: parent
            active: cell.kind === "ForSale"

            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 76; height: 82; sprite: "ui_round_green"

                Sprite { x: 14; y: 13; width: 48; height: 48; sprite: "sign_plus" }
            }
            PriceTag {
                id: priceTag
                anchors.horizontalCenter: parent.horizontalCenter
                y: 106
                spacing: 4
                size: Theme.captionSize
                icon: cell.forCoins ? "icon_coin" : "icon_diamond"
            }
        }
        Node {
            anchors.fill: parent
            active: cell.kind === "ForAd"

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 84; height: 84; sprite: "ui_ad"; grey: !cell.adReady }
            BodyText { x: 8; y: 106; width: parent.width - 16; height: 42; size: Theme.captionSize; wrap: false; term: "Inventory_AdSlot" }
        }
    }
    Button {
        id: info
        x: parent.width - 58; y: -14
        width: 68; height: 68
        active: cell.filled || (cell.kind !== "Normal" && cell.kind !== "Vip" && cell.kind !== "ForSale")

        Sprite {
            x: 14; y: 6; width: 48; height: 52; sprite: "ui_round_blue"

            Sprite { x: 9; y: 8; width: 30; height: 30; sprite: cell.filled ? "sign_info" : "sign_question" }
        }
    }
    Particles { id: expandEffect; x: parent.width / 2; y: parent.height / 2; burst: 20; active: false }
    // Beside the slot, at its lower right corner, pointing in.
    PointingHand { x: parent.width - 14; y: parent.height - 14; active: cell.guided }

    readonly property var price: priceTag.label
}
