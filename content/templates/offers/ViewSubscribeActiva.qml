import Orvale

Dialog {
    id: welcome

    property bool giftWaits
    readonly property var vipLv: badge.label

    script: "SubscribeActivaPopup"
    titleTerm: "Vip_Welcome"
    tone: "gold"
    closable: false

    Node {
        width: 400; height: 320

        Spinning { anchors.centerIn: parent; width: 460; height: 460; sprite: "fx_rays"; color: "#b3ffc533"; period: 30 }
        VipBadge { id: badge; anchors.centerIn: parent; width: 250 }
        Particles { x: 200; y: 160; burst: 24; rate: 6; loop: true; radius: [110, 110] }
    }
    BodyText { id: vipLvDes; width: welcome.contentWidth; size: 42 }
    Well {
        width: activaItems.width + 60; height: 216
        active: welcome.giftWaits

        HBox { id: activaItems; anchors.centerIn: parent; spacing: 20; Repeater { model: 4; VipGiftSlot { width: 160; previews: false } } }
    }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: close; name: "done"; term: "Dialog_OK" }
        PrimaryButton { id: receive; term: "Vip_ToGift"; active: welcome.giftWaits }
    }
}
