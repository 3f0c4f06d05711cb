import Orvale

// One plant of a rare plant's chain: lit once grown.
Node {
    id: cell

    property int level: 1

    script: "PeriodicalBookItemView"
    width: 138
    height: 138

    Card { anchors.fill: parent; tone: goNotCollected.active ? "grey" : "cream" }
    Sprite { id: imgIcon; anchors.centerIn: parent; width: 116; height: 116 }
    OutlinedText { x: 8; y: 2; size: 28; text: cell.level; tone: "wood"; wrap: false }
    Sprite { id: goNotCollected; anchors.centerIn: parent; width: 56; height: 56; sprite: "sign_question"; opacity: 0.75 }
}
