import Orvale

Dialog {
    id: dialog

    script: "InventoryPopup"
    titleTerm: "Inventory_Title"
    panelWidth: 1000

    BodyText { width: dialog.contentWidth; term: "Inventory_Hint" }
    Node {
        width: dialog.contentWidth
        height: Math.min(slots.height + 12, dialog.maxContentHeight - 180)

        Well { anchors.fill: parent }
        ScrollView {
            id: scroll
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: 6

            GridBox { id: slots; width: parent.width; columns: 5; spacing: 14; rowSpacing: 18; padding: 22 }
        }
        CellBubble {
            id: unlockPanel
            bodyHeight: 236

            BodyText { x: 30; y: 26; width: parent.width - 60; height: 50; wrap: false; term: "Inventory_UnlockTitle" }
            PushButton { id: unlockJewel; x: 32; y: 90; width: 220; height: 108; icon: "icon_diamond"; text: "5" }
            PushButton { id: unlockAd; x: 268; y: 90; width: 220; height: 108; tone: "purple"; icon: "sign_play"; term: "Inventory_UnlockFree" }
        }
        CellBubble {
            id: tipsPanel
            bodyWidth: 640

            BodyText { anchors.fill: parent; anchors.margins: 32; size: 32; term: "Inventory_AdSlotTip" }
        }
    }
    PriceTag { id: usageTag; icon: "inventory_crate" }

    readonly property var usage: usageTag.label
    property var cellPrefab: "InventoryCell"
}
