import Orvale

// Drawn over the page; any tap closes it.
Panel {
    default property alias content: noteBody.data

    anchors.centerIn: parent
    width: 900
    height: noteBody.height + 130
    raycast: false

    VBox { id: noteBody; x: 64; y: 60; width: parent.width - 128; spacing: 20; align: "center" }
}
