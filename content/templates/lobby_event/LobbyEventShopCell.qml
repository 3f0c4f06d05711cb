import Orvale

// One row of a season's shop: its picture, name and count, and its price in the season's token. `dimmed` while it
// is bought up or locked; the lock and the tick say which.
Button {
    id: cell

    property string lobbyEvent: ""
    property string tone: "cream"
    property string token: ""
    property bool dimmed: false
    readonly property Item btn_Purchase: cell

    script: "LobbyEventShopItemView"
    width: 252
    height: 340

    Card { id: bG; anchors.fill: parent; tone: cell.dimmed ? "grey" : cell.tone }
    // A name takes two lines nearly from rim to rim; where a short screen lifts its letters, its lines take their
    // height from the picture below.
    OutlinedText { id: text_Name; x: 10; y: 18; width: parent.width - 20; height: 60 * lift; size: 28; minSize: 24; lineSpacing: 0.9 }
    Sprite { id: img_Object; anchors.horizontalCenter: parent.horizontalCenter; y: text_Name.y + text_Name.height; width: Math.min(150, go_Price.y - y - 4); height: width; grey: cell.dimmed }
    Sprite { id: img_Item; anchors.horizontalCenter: parent.horizontalCenter; y: text_Name.y + text_Name.height + 8; width: Math.min(136, go_Price.y - y - 4); height: width; grey: cell.dimmed }
    Pill {
        id: go_Price
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 86; width: parent.width - 40; height: 66
        color: "#f6e7c8"
        HBox {
            anchors.centerIn: parent; spacing: 6; align: "center"
            Sprite { width: 50; height: 50; sprite: cell.token }
            OutlinedText { id: text_Cost; size: 34; wrap: false; tone: "gold" }
        }
    }
    // Over the picture's corner, just above the price, however tall the cell.
    OutlinedText { id: text_Count; x: parent.width - 100; y: go_Price.y - height + 4; width: 80; height: 40; size: 30; align: "right"; wrap: false }
    Sprite { id: go_Purchased; anchors.centerIn: img_Item; width: 110; height: 110; sprite: "ui_check"; active: false }
    Sprite { id: go_Locked; x: parent.width - 66; y: 70; width: 56; height: 56; sprite: "item_lock"; active: false }
}
