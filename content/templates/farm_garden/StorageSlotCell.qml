import Orvale

// One of the storage's 24 places.
Node {
    property int slotIndex: 0

    name: "slot" + slotIndex
    script: "FarmInventorySlot"
    width: 124; height: 124
    raycast: true

    Card { anchors.fill: parent; tone: "cream"; opacity: 0.6 }
}
