import Orvale

// The claimable helps as a scrolling list of cells.
Node {
    script: "Guild_EnergyListView"

    RecycleList { id: list; anchors.fill: parent; spacing: 12 }
    Component { id: cellPrefab; FreeGuildEnergyItemView {} }
}
