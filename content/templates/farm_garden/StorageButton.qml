import Orvale

// Beside a side board: drop a finished item on it to store it, tap it to see what is stored.
HudButton {
    id: storageButton

    property string board: "Farm"
    property bool inviting: false

    name: "storageButton"
    script: "FarmInventoryButton"
    icon: board === "Farm" ? "storage_barn" : "storage_shed"
    term: board === "Farm" ? "FarmInventory_Button" : "FlowerGardenInventory_Button"
    active: false

    Sprite { anchors.centerIn: parent; z: -1; width: 300; height: 300; sprite: "fx_glow"; color: Theme.gold; active: storageButton.inviting }
    Particles { id: effectStore; x: parent.width / 2; y: parent.height / 3; active: false }
}
