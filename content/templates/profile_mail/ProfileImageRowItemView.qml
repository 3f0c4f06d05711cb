import Orvale

// Four pictures of the grid.
Node {
    script: "ProfileImageRowItemView"
    height: 170

    HBox { id: cells; x: (parent.width - 772) / 2; height: parent.height; spacing: 4; align: "center" }
}
