import Orvale

// Opens the storage, and takes the item that is dropped on it.
HudButton {
    id: inventoryButton

    property bool inviting: false

    name: "inventoryButton"
    script: "InventoryButton"
    injectId: "RectTransformInventoryButton"
    icon: "inventory_crate"
    term: "Inventory_Title"

    Sprite { anchors.centerIn: parent; z: -1; width: 300; height: 300; sprite: "fx_glow"; color: Theme.gold; active: inventoryButton.inviting }
    Particles { id: storeEffect; x: parent.width / 2; y: parent.height / 3; active: false }
    BobbingHand { id: hand; x: parent.width / 2; y: parent.height * 0.3; active: false }
}
