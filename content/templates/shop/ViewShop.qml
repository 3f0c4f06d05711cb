import Orvale

// The whole screen is the shop's front: shelves on a boarded wall, under an awning. Its list shows "ShopTabView"s,
// which the templates compiled ahead of the first opening follow from this name.
View {
    id: shop

    readonly property real awningBottom: Theme.topHudHeight + 120

    script: "ShopPopup"

    // The wall reaches the screen's edges when the shop keeps clear of a notch, and the sides of a wide window.
    Node {
        id: wall
        anchors.fill: parent
        anchors { topMargin: -400; bottomMargin: -400; leftMargin: -1200; rightMargin: -1200 }
        raycast: true

        Repeater {
            model: Math.ceil(wall.width / 180) + 1

            // Counted from the shop's own left edge, 1200 in, so that the boards lie where they always have.
            Sprite { x: index * 180 - 60; width: 181; height: wall.height; fit: false; sprite: "shop_plank"; flipY: index % 2 === 0 }
        }
    }
    RecycleList {
        id: scroller
        // From under the awning's scallops, so that no card passes under the close button that hangs from it. The
        // start's padding holds a section's ribbon, and the gap between sections is wider, so that at the end of a tall
        // window's list the section that gave way is out of sight and the next stands where the first does at rest.
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: shop.awningBottom + 26 }
        width: 1040
        spacing: 30; paddingStart: 24; paddingEnd: 60
        // A tall window shows the last few sections at once: scrolled to one of them, the list goes on past its end
        // rather than leave the section before it cut at the top.
        wholeRowAtEnd: true
    }
    Node {
        x: -1200; width: parent.width + 2400; height: shop.awningBottom
        raycast: true

        Repeater {
            model: Math.ceil((shop.width + 2400) / 240)

            Sprite { x: index * 240; width: 241; height: 290; fit: false; sprite: "shop_awning" }
        }
    }
    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topHudHeight - 6
        sprite: "shop_sign"

        // Clear of the nails and the flowers at the sign's ends.
        OutlinedText { x: 80; y: 16; width: parent.width - 160; height: 84; size: Theme.titleSize; wrap: false; term: "Shop_Title" }
    }
    CloseButton { id: close; script: "ButtonHidePopup"; x: scroller.x + scroller.width - width - 4; y: Theme.topHudHeight }
}
