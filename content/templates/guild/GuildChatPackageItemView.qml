import Orvale

// A guild pack a member bought: everyone else in the guild may claim its gift once.
Node {
    id: cell

    property var bGList: ["ui_card_gold", "ui_card_purple", "ui_card_red"]
    readonly property var imgJewel: [jewel]
    readonly property var goRibbon: [ribbon1, ribbon2, ribbon3, ribbon4, ribbon5]

    script: "GuildChatPackageItemView"
    height: 300

    Sprite {
        id: bGLeft
        x: 16; y: 10; width: cell.width - 32; height: 280
        sprite: "ui_card_gold"

        Node {
            x: 24; y: 30; width: 200; height: 200
            Sprite { id: jewel; anchors.fill: parent; sprite: "shop_diamonds_1" }
            Ribbon { id: ribbon1; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 70; tone: "green"; text: "1"; active: false }
            Ribbon { id: ribbon2; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 70; tone: "blue"; text: "2"; active: false }
            Ribbon { id: ribbon3; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 70; tone: "purple"; text: "3"; active: false }
            Ribbon { id: ribbon4; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 70; tone: "red"; text: "4"; active: false }
            Ribbon { id: ribbon5; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 70; tone: "gold"; text: "5"; active: false }
        }
        Label { id: txtSender; x: 250; y: 24; width: parent.width - 280; height: 50; size: 34; bold: true; color: Theme.ink; wrap: false; align: "left" }
        CaptionText { x: 250; y: 76; width: parent.width - 280; height: 80; term: "UIGuildChat_Package"; align: "left"; color: Theme.ink }
        HBox {
            x: 250; y: 176
            spacing: 10
            Sprite { id: goEnergy; width: 72; height: 72; sprite: "huoli_wuqiong" }
            Label { id: txtInfinityTime; width: 250; height: 60; size: 34; bold: true; color: Theme.ink; wrap: false; align: "left" }
        }
        Node {
            x: parent.width - 244; y: 170; width: 220; height: 96
            PushButton { anchors.fill: parent; tone: "grey"; term: "UIGuildChat_Received"; textSize: 30; interactable: false }
            PrimaryButton { id: goRecieve; anchors.fill: parent; term: "UIGuildChat_Gift_Btn"; textSize: 32 }
            Button { id: btnRecieve; anchors.fill: parent; pressScale: 0.96 }
        }
    }
}
