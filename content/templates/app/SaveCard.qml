import Orvale

// One save in the choice between two.
Toggle {
    id: card

    property alias icon: place.sprite
    property alias term: heading.term
    property bool fresh: false

    script: "UserProfileView"
    radio: true
    width: 388; height: 600

    Card { anchors.fill: parent; anchors.margins: card.isOn ? 0 : 6; tone: card.isOn ? "green" : "cream" }
    Sprite { id: place; anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 110; height: 110 }
    HeadingText { id: heading; x: 24; y: 146; width: parent.width - 48; height: 56; size: 40; wrap: false }
    CaptionText { id: textDate; y: 204; width: parent.width; visible: !card.fresh }
    CaptionText { y: 204; width: parent.width; visible: card.fresh; color: Theme.redInk; term: "UserDataDiff_NewGame" }
    VBox {
        x: 80; y: 268; spacing: 10; align: "start"

        PriceTag { id: quests; name: "quests"; icon: "ui_check" }
        PriceTag { id: xp; name: "xp"; icon: "icon_xp" }
        PriceTag { id: gold; name: "gold"; icon: "icon_coin" }
        PriceTag { id: jewel; name: "jewel"; icon: "icon_diamond" }
    }
    Sprite { x: parent.width - 86; y: -14; active: card.isOn; sprite: "ui_check" }

    readonly property var textQuest: quests.label
    readonly property var textXp: xp.label
    readonly property var textGold: gold.label
    readonly property var textJewel: jewel.label
}
