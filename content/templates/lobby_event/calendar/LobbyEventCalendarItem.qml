import Orvale

// One tile of a season's calendar: the group's picture (or a fixed tile's), its name, and a mark of its state.
// Holding the info button of a closed tile shows what opens it.
Node {
    id: tile

    property string season: ""
    property string tone: "blue"
    property string spritePrefix: "calendar_" + season + "_"
    property var goGroupList: [flowers, pass]
    property var textNames: [name]

    script: "LobbyEventCalendarItemView"
    width: 400
    height: 324

    Button {
        id: btnTouch
        anchors.fill: parent
        pressScale: 0.97

        Card { anchors.fill: parent; tone: tile.tone }
        Node {
            id: picture
            x: 12; y: 12; width: parent.width - 24; height: width * 200 / 360 - states.extra
            Sprite { id: imageEventShopGroup; anchors.fill: parent }
            Sprite { id: flowers; anchors.fill: parent; sprite: tile.spritePrefix + "WinterFlowers"; active: false }
            Sprite { id: pass; anchors.fill: parent; sprite: tile.spritePrefix + "SeasonPass"; active: false }
            Node {
                id: goLock
                anchors.fill: parent
                active: false
                Sprite { anchors.fill: parent; sprite: "ui_rounded"; color: "#99202a44" }
                Sprite { anchors.centerIn: parent; width: 84; height: 84; sprite: "ui_lock" }
            }
            Node {
                id: goLockUpdate
                anchors.fill: parent
                active: false
                Sprite { anchors.fill: parent; sprite: "ui_rounded"; color: "#99202a44" }
                Sprite { anchors.centerIn: parent; width: 84; height: 84; sprite: "ui_clock" }
            }
            Pill { id: goButtonEnd; x: 10; y: 10; width: 160; height: 44; color: "#d9555555"; active: false
                Label { anchors.centerIn: parent; size: 28; color: "white"; wrap: false; term: "ChristmasCalendar_Ended" } }
        }
        OutlinedText { id: name; x: 16; y: picture.y + picture.height + 4; width: parent.width - 32; height: 44; size: 32; minSize: 24; wrap: false }
        // What opens a closed tile stays on one line; where a short screen lifts its letters, a long one takes a
        // second, and the picture gives up the height, so that the tiles keep their size.
        Node {
            id: states
            readonly property real extra: Math.max(0, (textOpenDateLocked.active ? textOpenDateLocked.height : 0) - 46,
                                                   (textUpdateLocked.active ? textUpdateLocked.height : 0) - 46,
                                                   (textToUnlock.active ? textToUnlock.height : 0) - 46)
            x: 16; y: name.y + name.height; width: parent.width - 32; height: 46 + extra
            Pill { id: goProgress; anchors.centerIn: parent; width: 200; height: 44; color: "#d93f9a3a"; active: false
                Label { anchors.centerIn: parent; size: 28; color: "white"; wrap: false; term: "LobbyEventCalendar_Open" } }
            Pill { id: goUpdatePreview; anchors.centerIn: parent; width: 260; height: 44; active: false
                Label { anchors.centerIn: parent; size: 28; color: "white"; wrap: false; term: "LobbyEventCalendar_Soon" } }
            Pill { id: goOpenDate; anchors.centerIn: parent; width: 300 * textOpenDate.lift; height: 44; active: false
                Label { id: textOpenDate; anchors.centerIn: parent; width: parent.width - 20; size: 28; minSize: 24; color: "white"; wrap: false } }
            Label { id: textOpenDateLocked; anchors.centerIn: parent; width: parent.width; size: 28; minSize: 24; wrap: lift > 1; lineSpacing: 0.9; active: false }
            Label { id: textUpdateLocked; anchors.centerIn: parent; width: parent.width; size: 28; minSize: 24; wrap: lift > 1; lineSpacing: 0.9; term: "UIItemCalendar_SeasonPassLocked"; active: false }
            Label { id: textToUnlock; anchors.centerIn: parent; width: parent.width; size: 28; minSize: 24; wrap: lift > 1; lineSpacing: 0.9; active: false }
        }
    }
    Button {
        id: btn_Info
        script: "PressingButton"
        x: parent.width - width - 4; y: 4; width: 76; height: 76
        Sprite { anchors.fill: parent; sprite: "ui_round_gold"; Sprite { anchors.centerIn: parent; width: 44; height: 44; sprite: "sign_info" } }
    }
    RedDot { id: redDot; x: 6; y: 4; active: false }
}
