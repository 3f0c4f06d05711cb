import Orvale

// The weekly pass's ticket for sale: what it opens, and its price. The three seasons' popups differ by look only.
Dialog {
    id: dialog

    property string dataKey: "Botanical_0"
    property string ticketTone: "gold"

    script: "PeriodicalEventPassPurchasePopup"
    titleTerm: "EventPassPurchase_Title"
    tone: "gold"

    Node {
        id: goDefault
        width: dialog.contentWidth
        height: 760

        Card {
            x: 0; y: 0; width: parent.width; height: 330
            tone: dialog.ticketTone

            Sprite { x: 20; y: 20; width: 290; height: 290; sprite: "season_plant_glow" }
            Sprite { x: 40; y: 40; width: 250; height: 250; sprite: "hud_plant_pass" }
            VBox {
                x: 320; y: 40; width: parent.width - 350
                spacing: 14

                Node {
                    id: goItemInventory
                    width: parent.width; height: 250
                    // Both texts keep to the card's height: they shrink rather than run over its edge.
                    VBox {
                        spacing: 12
                        BodyText { width: 440; height: 136; size: 34; align: "left"; term: "EventPassPurchase_Vip" }
                        HBox { id: inventorySlot; spacing: 12; Sprite { width: 70; height: 70; sprite: "inventory_crate" } BodyText { width: 360; height: 100; size: 32; align: "left"; term: "EventPassPurchase_Storage" } }
                    }
                }
                Node {
                    id: goItemNormal
                    width: parent.width; height: 250
                    BodyText { width: 440; size: 34; align: "left"; term: "EventPassPurchase_Vip" }
                }
            }
        }
        ShopItemView { id: shopItem; name: "ticketOffer"; anchors.horizontalCenter: parent.horizontalCenter; y: 360; width: 400; height: 390; setButtonsOnStart: false }
    }
    Node { id: goAfterEvent; active: false }
    property var itemInfosInventory: [inventorySlot]
}
