import Orvale

Dialog {
    id: dialog

    property bool empty: false

    script: "RecyclePopup"
    titleTerm: "Recycle_Title"
    panelWidth: 1000

    BodyText { width: dialog.contentWidth; term: "Recycle_Hint" }
    Well {
        width: dialog.contentWidth
        height: 760

        GridBox { id: entries; columns: 5; spacing: 14; rowSpacing: 16; padding: 22 }
        EmptyState { anchors.centerIn: parent; icon: "inventory_bin"; term: "Recycle_Empty"; active: dialog.empty }
    }

    Component {
        id: entryPrefab

        Node {
            readonly property var price: priceButton.label

            script: "RecycleItem"
            width: 156
            height: 228

            Card { anchors.fill: parent; opacity: 0.35 }
            Button {
                id: buy
                anchors.fill: parent

                Card { anchors.fill: parent }
                Sprite { id: icon; x: 10; y: 8; width: 136; height: 136 }
                PrimaryButton { id: priceButton; x: 8; y: 146; width: 140; height: 74; enabled: false; icon: "icon_diamond"; textSize: 34; label.maxWidth: 70 }
            }
        }
    }
}
