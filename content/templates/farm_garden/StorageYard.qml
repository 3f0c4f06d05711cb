import Orvale

// Six platforms of four places each: every place is one slot of a side board's storage, and shows up to three of
// what the slot holds.
Node {
    id: yard

    property string board: "Farm"
    readonly property string platform: board === "Farm" ? "town_storage_pallet" : "town_storage_bench"

    Repeater {
        model: 6
        Node {
            id: group

            readonly property int groupIndex: index
            // Two rows of three platforms, running down the slope to the right.
            x: (index % 3) * 1.35 - Math.floor(index / 3) * 1.05
            y: -(index % 3) * 0.68 - Math.floor(index / 3) * 0.55
            order: Math.round(-y * 10)

            Sprite { sprite: yard.platform; order: -2 }
            StoragePlace { board: yard.board; groupIndex: group.groupIndex; index: 0; x: -0.28; y: 0.12 }
            StoragePlace { board: yard.board; groupIndex: group.groupIndex; index: 1; x: 0.06; y: 0.3 }
            StoragePlace { board: yard.board; groupIndex: group.groupIndex; index: 2; x: -0.06; y: -0.12 }
            StoragePlace { board: yard.board; groupIndex: group.groupIndex; index: 3; x: 0.28; y: 0.06 }
        }
    }
}
