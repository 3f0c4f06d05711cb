import Orvale

// The stored items beside the board. Its script lines their views up in `stored`.
Node {
    id: strip

    property int count: 0
    property real itemScale: 0.9

    name: "inventoryStrip"
    script: "BoardInventoryPopup BoardInventoryButton"
    injectId: "RectTransformWarehouseButton"
    raycast: true
    width: 410
    height: 150

    Card { anchors.fill: parent; anchors.topMargin: 4; anchors.bottomMargin: 4; tone: "wood" }
    Well { anchors.fill: parent; anchors.margins: 12 }
    CaptionText { anchors.centerIn: parent; width: 300; term: "Inventory_StripEmpty"; active: strip.count === 0 }
    ScrollView {
        id: scroller
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        horizontal: true
        // Its shades keep inside the well, whose ends they round with.
        shadeInset: 12; shadeRadius: 26

        Node { id: stored; width: strip.count * 140 * strip.itemScale; height: parent.height; pivot: Qt.point(0, 0.5) }
    }
    // Shows the items past the strip's end, and only while there are some: a tap on it takes none of them out.
    Button {
        id: more
        property bool pastEnd: false

        name: "more"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: -6 }
        width: 56; height: 120
        active: pastEnd

        Sprite { anchors.centerIn: parent; width: 44; height: 44; sprite: "sign_right" }
    }
}
