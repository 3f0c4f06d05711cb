import Orvale

// A tab of the plant book, named for its season's plant.
TabButton {
    id: plantTab

    property var textList: [plantTab.label]

    script: "PlantBookTabButton"
    width: 148
    height: 100
    label.size: 26
    label.wrap: true
}
