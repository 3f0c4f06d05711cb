import Orvale

// The two ways to free an item from an ad slot of the inventory.
Sprite {
    sprite: "ui_bubble"
    width: 440
    height: 150
    raycast: true

    HBox {
        anchors.centerIn: parent
        spacing: 12

        PushButton { id: unlockJewel; width: 190; height: 100; tone: "gold"; icon: "icon_diamond"; text: "5" }
        PushButton { id: unlockAd; width: 190; height: 100; tone: "purple"; icon: "sign_play"; term: "StatusBar_Free" }
    }
}
