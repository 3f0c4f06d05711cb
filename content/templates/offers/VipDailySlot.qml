import Orvale

ItemSlot {
    id: slot

    property bool received
    property bool locked

    script: "SubscribeDailyItem"
    width: 160
    image.opacity: received ? 0.4 : 1

    Particles {
        x: slot.width / 2; y: slot.height / 2
        burst: 0; rate: 4; loop: true; radius: [56, 56]; speed: [10, 40]
        active: !slot.received && !slot.locked
    }
    Sprite { name: "lock"; x: -6; y: -6; sprite: "item_lock"; active: slot.locked }
    Sprite { name: "received"; anchors.centerIn: parent; width: 96; height: 96; sprite: "ui_check"; active: slot.received }
}
