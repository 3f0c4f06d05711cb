import Orvale

Node {
    id: tab

    property bool isVip
    property bool specialOffer
    property bool inReach
    property bool giftClaimed
    property bool packBought
    property Component lvItem: VipLevelCell {}
    readonly property alias activateButton: activate
    readonly property var price: buyPack.label
    readonly property var discount: packDiscount.label

    script: "SubscribePrivilegeTab"

    VBox {
        x: 10; width: parent.width - 20
        spacing: 12

        VipProgress { id: progress; width: parent.width }
        ScrollView { id: levelStrip; width: parent.width; height: 196; horizontal: true; HBox {} }

        Well {
            width: parent.width
            height: 546

            HeadingText { id: currentPrivilege; x: 32; y: 40; width: 500; height: 84; align: "left"; wrap: false }
            // The starter offer's ribbon stands above the button, clear of its caption and its face.
            Pill {
                name: "specialOffer"
                x: activate.x + (activate.width - width) / 2; y: 8; width: 270; height: 40
                color: Theme.red
                active: tab.specialOffer && !tab.isVip

                Label { anchors.fill: parent; anchors.margins: 4; term: "Vip_SpecialOffer"; size: 28; color: "white"; align: "center"; wrap: false }
            }
            PushButton {
                id: activate
                x: parent.width - width - 24; y: 52; width: 290; height: 84
                tone: "gold"; term: "Vip_Activate"
                active: !tab.isVip
            }
            DoneMark { name: "effective"; x: parent.width - width - 36; y: 52; term: "Vip_Purchase_InForce"; active: tab.isVip }
            VipPrivileges { id: privileges; x: 32; y: 144; width: parent.width - 64 }
        }

        Card {
            width: parent.width
            height: 236
            tone: "teal"

            BodyText { x: 28; y: 16; term: "Vip_LevelGift" }
            HBox { id: currentItemList; x: 24; y: 72; spacing: 8; Repeater { model: 4; VipGiftSlot {} } }
            PrimaryButton {
                id: lvGift
                x: parent.width - width - 22; y: 86; width: 250; height: 112
                term: "UIGuildChat_Gift_Btn"
                greyed: !tab.inReach
                active: !tab.giftClaimed
            }
            DoneMark { name: "lvReceived"; anchors.centerIn: lvGift; term: "Button_Claimed"; active: tab.giftClaimed }
        }

        Card {
            width: parent.width
            height: 236
            tone: "gold"

            BodyText { id: preferenceGift; x: 28; y: 16; maxWidth: 400; wrap: false }
            VipPointsBadge { id: vipEventView; x: 440; y: 12 }
            HBox { id: preferenceItemList; x: 24; y: 72; spacing: 8; Repeater { model: 4; VipGiftSlot {} } }
            // Above the button, ending clear of the discount's burst however long the language writes the price.
            StruckPrice { id: originalPrice; x: buyPack.x - 40; y: 42; width: packDiscount.x - 12 - x; height: 44; align: "right"; wrap: false; active: !tab.packBought }
            PrimaryButton { id: buyPack; x: parent.width - width - 22; y: 92; width: 250; height: 112; active: !tab.packBought }
            DiscountTag { id: packDiscount; x: parent.width - width + 4; y: -4; active: !tab.packBought }
            DoneMark { name: "preferenceReceived"; anchors.centerIn: buyPack; term: "Vip_Bought"; active: tab.packBought }
        }
    }
}
