import Orvale

// A box that drops the plant's chain; a tap shows it in the handbook.
Button {
    script: "PlantBookChestItemView"
    width: 150
    height: 150
    pressScale: 0.94

    Card { anchors.fill: parent }
    Sprite { id: image; anchors.centerIn: parent; width: 124; height: 124 }
    Node { x: parent.width - 44; y: 4; width: 40; height: 40; InfoMark {} }
}
