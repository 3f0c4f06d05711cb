import Orvale

// One slot of a storage, shown in the town.
Node {
    property string board: "Farm"
    property int groupIndex: 0
    property int index: 0
    property var mainRenderers: [first, second, third]

    name: "storagePlace" + groupIndex + "_" + index
    script: "ChangeableFarmInventoryObj"
    order: index < 2 ? 0 : 1

    Sprite { id: first; scale: 0.62; y: 0.16 }
    Sprite { id: second; scale: 0.62; x: 0.05; y: 0.34; order: 1 }
    Sprite { id: third; scale: 0.62; x: -0.04; y: 0.52; order: 2 }
}
