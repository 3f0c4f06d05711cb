import Orvale

// One reward of a VIP gift. With `previews`, a decoration leads to its place in the city.
ItemSlot {
    property bool exclusive: false
    property bool previews: true

    script: "SubscribeGiftItemInfo"
    width: 136
    tone: exclusive ? "purple" : "cream"

    Button {
        id: jump
        anchors.fill: parent
        active: false

        Sprite {
            x: parent.width - 44; y: parent.height - 48; width: 52; height: 56
            sprite: "ui_round_blue"

            Sprite { x: 10; y: 8; width: 32; height: 32; sprite: "sign_right" }
        }
    }
}
