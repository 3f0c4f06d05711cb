import Orvale

// One variant in the change popup.
Node {
    id: tile

    property string picture
    property bool selected
    property bool isNew
    property bool lacking
    property bool locked
    property bool vip
    property bool counted

    script: "ChangeObjectItemView"
    width: 184; height: 300

    Button {
        id: btnItem
        anchors.fill: parent

        Card { anchors.fill: parent; tone: tile.selected ? "green" : tile.vip ? "gold" : "cream" }
        Sprite { x: 16; y: 22; width: 152; height: 146; sprite: tile.picture; grey: tile.locked; opacity: tile.locked ? 0.65 : 1 }
        BodyText {
            id: title
            x: 10; y: 170; width: 164; height: itemCount.text || countDown.text ? 64 : 108
            size: 28; minSize: 24; valign: "center"
        }
        BodyText { id: itemCount; x: 10; y: 234; width: 164; height: 46; size: 38; wrap: false }
        Sprite { x: 118; y: 106; width: 56; height: 62; sprite: "ui_lock"; active: tile.locked }
        Sprite { x: 136; y: 120; width: 40; height: 40; sprite: "ui_round_red"; active: tile.lacking && !tile.locked
            Sprite { x: 8; y: 6; width: 24; height: 24; sprite: "sign_alert" }
        }
        OutlinedText { id: num; x: 90; y: 120; width: 84; height: 46; align: "right"; wrap: false }
        Sprite { x: 6; y: 6; width: 60; height: 60; sprite: "Icon_crown"; active: tile.vip }
        CanEarnPeriodicalEventPoint { id: periodicalBadge; x: 6; y: 114; lobbyEventEarnType: "PlantingFlowers" }
        // What planting it earns a running season, in the corner above the picture so as to hide none of it.
        LobbyEventBadges { id: canEarnEventPointsObjView; x: tile.vip ? 64 : 4; y: 2; lobbyEventEarnType: "PlantingFlowers" }

        Pill {
            x: 26; y: itemCount.text ? -14 : 238; width: 132; height: 40; color: Theme.ink
            active: countDown.text !== ""

            Sprite { x: -8; y: -2; width: 44; height: 44; sprite: "ui_clock" }
            Label { id: countDown; x: 38; width: 86; height: 38; size: 26; minSize: 24; color: "white"; align: "center"; wrap: false }
        }
        Pill {
            x: 4; y: 126; width: 84; height: 38; color: Theme.red
            active: tile.isNew

            Label { anchors.fill: parent; term: "UIChangeObject_New"; size: 24; color: "white"; align: "center"; wrap: false }
        }
        Sprite { x: 130; y: 26; width: 52; height: 52; sprite: "ui_check"; active: tile.selected && !tile.locked && !tile.lacking }
    }

    IconButton { id: tipsButton; x: 2; y: 2; width: 52; tone: "blue"; icon: "sign_info"; active: tile.counted }
    Node {
        id: tips
        x: -108; y: 236
        active: false

        Sprite {
            id: tipsBg
            y: -68; width: 740; height: 136; sprite: "ui_bubble"

            BodyText { anchors { fill: parent; margins: 22 } term: "UIChangeObject_CountedTip"; size: 32; valign: "center" }
        }
    }
}
