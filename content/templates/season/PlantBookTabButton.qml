import Orvale

// A tab of the plant book, named for its season's plant in a word or two: as wide as its name, and its share of what
// the strip has to spare.
TabButton {
    id: plantTab

    property var textList: [plantTab.label]
    // What the name takes on one line, with room at its ends for the outline and the tab's rim. Measured apart from
    // the name itself, whose width follows the tab's.
    readonly property real natural: nameLength.implicitWidth + 24
    property real spare: 0

    script: "PlantBookTabButton"
    width: Math.max(100, natural + spare)
    height: 100
    label.size: 28
    label.wrap: true
    label.anchors.leftMargin: 2
    label.anchors.rightMargin: 2

    Label { id: nameLength; visible: false; text: plantTab.label.text; size: plantTab.label.size; wrap: false }
}
