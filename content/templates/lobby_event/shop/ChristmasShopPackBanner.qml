import Orvale

// A page of the Christmas calendar's banner that advertises a shop package: its picture, its name, its price (and
// the price before the sale). A tap anywhere opens it.
Node {
    id: page

    property string shopKey: ""
    property string picture: "hud_christmas_shoppack"
    readonly property Item btnShopPackage: button
    readonly property Item textTitle: title
    readonly property Item textPrice: price
    readonly property Item textPriceBeforeSaled: before
    readonly property Item goSaledPrice: beforeBox

    script: "LobbyEventShopPackScrollItemView"

    Button { id: button; anchors.fill: parent; pressScale: 0.98 }
    Sprite { anchors.fill: parent; sprite: "lobby_event_shoppack_banner_Christmas_0" }
    Sprite { x: 24; anchors.verticalCenter: parent.verticalCenter; width: parent.height - 24; height: width; sprite: page.picture }
    VBox {
        x: page.height + 10
        anchors.verticalCenter: parent.verticalCenter
        width: page.width - page.height - 34
        spacing: 6

        HeadingText { id: title; width: parent.width; size: 38; color: "white"; wrap: false }
        HBox {
            spacing: 14
            align: "center"

            Node {
                id: beforeBox
                width: before.width; height: 44
                Label { id: before; anchors.verticalCenter: parent.verticalCenter; size: 30; color: "#ffd9d0"; wrap: false }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: before.width; height: 4; color: "#ffd9d0"; rotation: -8 }
            }
            // Looks like the buy button, though the whole page takes the tap.
            Node {
                width: 220; height: 84
                Sprite { anchors.fill: parent; sprite: "ui_button_green"; borderScale: 84 / 124 }
                OutlinedText { id: price; anchors.centerIn: parent; anchors.verticalCenterOffset: -5; size: 34; tone: "green"; maxWidth: 190; wrap: false }
            }
        }
    }
}
