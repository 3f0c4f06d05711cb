import Orvale

Node {
    id: tab

    property bool isVip
    property bool claimable
    readonly property alias describeButton: describe
    readonly property alias spendingButton: spendingNote
    readonly property var rewardsText: dailyClaim.label

    script: "SubscribePassTab"

    VBox {
        x: 10; width: parent.width - 20
        spacing: 14

        VipProgress { id: progress; width: parent.width }
        Node {
            width: parent.width
            height: 84

            HBox {
                x: 12; height: parent.height
                spacing: 18
                align: "center"

                HeadingText { id: vipDescribe; maxWidth: 440; wrap: false }
                IconButton { id: describe; width: 64; tone: "blue"; icon: "sign_info"; active: !tab.isVip }
                IconButton { id: spendingNote; width: 64; tone: "red"; icon: "sign_alert"; active: false }
            }
            Pill {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 250
                color: tab.isVip ? "#51c831" : "#b7b7b7"

                OutlinedText {
                    name: "inForce"
                    anchors.fill: parent; anchors.margins: 6
                    term: tab.isVip ? "Vip_Purchase_InForce" : "Vip_Purchase_NotActivation"
                    size: 32; tone: tab.isVip ? "green" : "grey"; wrap: false
                }
            }
        }

        Well {
            width: parent.width
            height: 280

            BodyText { x: 30; y: 22; term: "Vip_DailyGift" }
            HBox {
                id: dailyItems
                x: 28; y: 88
                spacing: 22

                VipDailySlot { icon: "Icon_crown" }
                VipDailySlot { icon: "Icon_crown"; tone: "gold" }
                VipDailySlot { icon: "icon_diamond"; tone: "gold" }
            }
            PrimaryButton { id: dailyClaim; x: parent.width - width - 22; y: 112; width: 290; height: 112; greyed: !tab.claimable }
        }

        VBox {
            id: subItems
            width: parent.width
            spacing: 16

            Repeater { model: 3; VipPassCard { width: subItems.width } }
        }
        CaptionText { width: parent.width; height: 110; term: "Vip_Purchase_Tips3" }
    }
}
