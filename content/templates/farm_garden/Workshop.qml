import Orvale

// One workshop above a side board: the building, its price while it is closed, the balloon of what it asks for,
// the countdown with its skip button, and the products to collect.
Node {
    id: workshop

    property string board: "Farm"
    property int slot: 0
    property string picture: "workshop_farm_0"
    // What moves while it works: a part that turns, and a puff that rises.
    property string part: ""
    property real partX: 110
    property real partY: 80
    property real partSize: 100
    property string puff: "workshop_smoke"
    readonly property string bag: board === "Farm" ? "zuowu_shenmidai_01" : "hua_shenmidai_01"
    property real puffX: 150
    property real puffY: 40
    property real balloonScale: 1

    property string initial: "SF_idle"
    property var clips: [
        { name: "SF_deactivate", duration: 0.2, tracks: [{ node: building, scale: [1, 1] }] },
        { name: "SF_active", duration: 0.6, next: "SF_idle",
          tracks: [{ node: building, times: [0, 0.3, 0.65, 1], scale: [1, 1.16, 0.95, 1] }] },
        { name: "SF_start", duration: 0.4, next: "SF_ing",
          tracks: [{ node: building, times: [0, 0.4, 1], scaleX: [1, 1.08, 1], scaleY: [1, 0.9, 1] }] },
        { name: "SF_ing", duration: 2.4, loop: true, tracks: [
            { node: partSprite, linear: true, rotation: [0, -180, -360] },
            { node: building, times: [0, 0.25, 0.5, 0.75, 1], scaleY: [1, 1.03, 1, 1.03, 1] },
            { node: puffSprite, linear: true, times: [0, 0.1, 0.8, 1], y: [0, 10, 60, 70], scale: [0.5, 0.6, 1.2, 1.3],
              alpha: [0, 0.9, 0.4, 0] }] },
        { name: "SF_complete", duration: 1.6, loop: true,
          tracks: [{ node: building, times: [0, 0.15, 0.3, 1], y: [0, 14, 0, 0], scaleY: [1, 1.04, 0.97, 1] }] },
        { name: "SF_idle", duration: 0.3, tracks: [{ node: puffSprite, alpha: [0, 0] }] }
    ]

    name: "workshop" + slot
    script: "FarmFactory Animator"
    width: 340
    height: 250

    Node {
        id: building
        x: 10; y: 30
        width: 220; height: 220
        pivot: Qt.point(0.5, 0)

        Sprite { anchors.fill: parent; sprite: workshop.picture; grey: unlockView.locked }
        Sprite {
            id: partSprite
            active: workshop.part !== ""
            x: workshop.partX - width / 2; y: workshop.partY - height / 2
            width: workshop.partSize; height: workshop.partSize
            sprite: workshop.part; grey: unlockView.locked
        }
        Sprite {
            id: puffSprite
            x: workshop.puffX - width / 2; y: workshop.puffY - height / 2
            width: 56; height: 56
            sprite: workshop.puff; opacity: 0
        }
    }

    // Ready products: tap the building to take one out.
    Node {
        script: "FarmFactoryProductView"
        anchors.fill: parent

        Button {
            id: buttonProduct
            name: "collect"
            x: building.x; y: building.y
            width: building.width; height: building.height
            active: false
        }
        Node { id: transProductSpawn; x: building.x + 110; y: building.y + 110 }
        Particles { id: particleProduct; x: building.x + 110; y: building.y + 90; active: false }
        HBox {
            id: transProducts
            x: 14; y: -6
            spacing: -22
            enabled: false

            WorkshopProduct { bag: workshop.bag }
            WorkshopProduct { bag: workshop.bag }
            WorkshopProduct { bag: workshop.bag }
        }
        Button {
            id: buttonTimeSkip
            name: "skip"
            x: 200; y: 44
            width: 140; height: 150
            pivot: Qt.point(0.5, 0.5)

            Pill {
                x: 0; y: 0; width: 140; height: 54
                OutlinedText { id: textTime; anchors.centerIn: parent; size: Theme.captionSize; wrap: false }
            }
            PushButton {
                id: skipPrice
                x: 0; y: 64; width: 140; height: 86
                tone: "gold"
                icon: "icon_diamond"
                text: " "
                enabled: false
            }
        }
        property var textJewel: skipPrice.label
    }

    // The balloon of the request.
    Node {
        script: "FarmFactoryQuestView"
        x: 176; y: 0
        width: 164; height: 190
        pivot: Qt.point(0, 0)

        property real shownScale: workshop.balloonScale
        property var items: [item0, item1]

        Node {
            id: balloon
            width: 164; height: 112
            pivot: Qt.point(0, 0)

            Sprite { anchors.fill: parent; sprite: "ui_bubble" }
            Sprite { x: 4; y: 86; rotation: 40; sprite: "ui_bubble_tail" }
            HBox {
                anchors.centerIn: parent
                spacing: 4
                WorkshopItem { id: item0; name: "want0" }
                WorkshopItem { id: item1; name: "want1" }
            }
        }
        PushButton {
            id: button
            name: "handIn"
            x: 2; y: 118; width: 160; height: 76
            term: "Workshop_HandIn"
            active: false
        }
    }

    // The price of opening a closed workshop.
    Node {
        id: unlockView

        property bool locked: false

        script: "FarmFactoryUnlockView"
        anchors.fill: parent

        PushButton {
            id: unlockButton
            name: "unlock"
            x: building.x + 35; y: building.y + 150; width: 150; height: 76
            pivot: Qt.point(0.5, 0.5)
            tone: "gold"
            icon: "icon_diamond"
            text: " "
            active: false
            Sprite { x: -18; y: -64; width: 64; height: 64; sprite: "ui_lock" }
        }
        property var textJewel: unlockButton.label
        property var button: unlockButton
    }
}
