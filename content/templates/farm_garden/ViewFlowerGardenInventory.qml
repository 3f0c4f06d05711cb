import Orvale

// The garden's shed: what is stored, and moving it about.
Dialog {
    id: dialog

    property string board: "FlowerGarden"
    property var items: storage.items
    property var itemPrefab: "StorageItem"

    script: "FarmInventoryPopup"
    titleTerm: "FlowerGardenInventory_Title"
    tone: "green"

    BodyText { width: dialog.contentWidth; term: "FlowerGardenInventory_Hint" }
    StorageGrid { id: storage }
}
