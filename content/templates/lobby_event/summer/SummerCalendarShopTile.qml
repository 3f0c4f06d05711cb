import Orvale

// The flash shop's tile: today's offers for the season's points, with its own sunny card.
Node {
    id: tile

    property string tone: "gold"
    property string token: ""

    script: "SummerCalendarShopItemView"
    name: "summerFlashTile"
    width: parent ? parent.width : 776
    height: 170

    Button {
        id: btnTouch
        anchors.fill: parent
        pressScale: 0.98
        Node {
            id: tweenGroup
            anchors.fill: parent
            Card { anchors.fill: parent; tone: "teal" }
            Sprite { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 130; height: 130; sprite: "summer_calendar_flash_shop" }
            OutlinedText { x: 170; y: 24; width: parent.width - 200; height: 56; size: 40; wrap: false; align: "left"; term: "SummerCalendar_FlashShop" }
            // Dark on the pale card, and under the name it explains.
            CaptionText { x: 170; y: 80; width: parent.width - 200; height: 74; size: 28; color: Theme.ink; align: "left"; term: "SummerCalendar_FlashShopDesc" }
        }
    }
}
