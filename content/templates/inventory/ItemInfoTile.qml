import Orvale

// An item that opens the handbook when tapped.
Button {
    id: tile

    readonly property var info: tile
    // Its chain waits in the reward stack, whose card is gold too.
    property bool waiting: false

    script: "ItemInfoView"
    width: 160
    height: width

    Card { anchors.fill: parent; tone: tile.waiting ? "gold" : "cream" }
    Sprite { id: icon; anchors.fill: parent; anchors.margins: tile.width / 12 }
    Sprite { id: web; anchors.fill: icon; sprite: "item_web"; active: false }
    Sprite { id: question; anchors.fill: parent; anchors.margins: tile.width / 4; sprite: "sign_question"; color: Theme.sand; active: false }
}
