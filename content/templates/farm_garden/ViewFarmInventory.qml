import Orvale

// The farm's storage, and its barn of plants from the farm's orders.
Dialog {
    id: dialog

    property string board: "Farm"
    property var items: storage.items
    property var itemPrefab: "StorageItem"
    property var barnPrefab: "BarnEntry"
    property var tabs: [storageTab, barnTab]

    script: "FarmInventoryPopup"
    titleTerm: "FarmInventory_Title"

    HBox {
        spacing: 20
        TabButton { id: storageTab; name: "storageTab"; term: "FarmInventory_Tab"; isOn: pager.page === 0 }
        TabButton { id: barnTab; name: "barnTab"; term: "FarmBarn_Tab"; isOn: pager.page === 1 }
    }
    Pager {
        id: pager
        width: dialog.contentWidth
        height: 664
        clip: true

        Node {
            width: dialog.contentWidth; height: 664
            BodyText { x: 0; y: 0; width: parent.width; term: "FarmInventory_Hint" }
            StorageGrid { id: storage; anchors.horizontalCenter: parent.horizontalCenter; y: 124 }
        }
        Node {
            width: dialog.contentWidth; height: 664
            BodyText { x: 0; y: 0; width: parent.width; term: "FarmBarn_Hint" }
            GridBox { id: barn; anchors.horizontalCenter: parent.horizontalCenter; y: 100; columns: 4; spacing: 16; rowSpacing: 16 }
        }
    }
}
