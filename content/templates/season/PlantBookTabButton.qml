import Orvale

// A tab of the plant book, named for its season's plant in a word or two. Six of them span the panel, a little wider
// than the book below, so that the names stay legible where a short screen draws the book smaller.
TabButton {
    id: plantTab

    property var textList: [plantTab.label]

    script: "PlantBookTabButton"
    width: 168
    height: 100
    label.size: 28
    label.wrap: true
    label.anchors.leftMargin: 2
    label.anchors.rightMargin: 2
}
