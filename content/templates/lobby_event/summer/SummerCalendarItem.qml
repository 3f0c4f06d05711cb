import Orvale

// One group's tile on a Summer-style calendar: its picture, name and what it offers, its progress and the time left.
// An open group's tile grows and turns its arrow when it shows the group's shop.
Node {
    id: tile

    property string season: ""
    property string tone: "gold"
    property string token: ""
    property var goProgress: [progressMark]
    property var goLock: [lockMark]
    property var goComplete: [completeMark]

    script: "SummerCalendarItemView"
    width: parent ? parent.width : 776
    // Tall enough that what the group offers, in two lines, ends above the largest star, which stands taller than
    // the bar under it.
    height: 216
    clip: true

    Button {
        id: btnTouch
        anchors.fill: parent
        pressScale: 0.98
        Node {
            id: tweenGroup
            anchors.fill: parent
            Card { anchors.fill: parent; tone: tile.tone }
            Node {
                x: 12; y: 12; width: 300; height: parent.height - 24
                Sprite { id: banner; anchors.fill: parent }
                Node {
                    id: lockMark
                    anchors.fill: parent
                    active: false
                    Sprite { anchors.fill: parent; sprite: "ui_rounded"; color: "#99202a44" }
                    Sprite { anchors.centerIn: parent; width: 76; height: 76; sprite: "ui_lock" }
                }
            }
            // The name keeps clear of the time left, which stands at its right.
            OutlinedText { id: textTitle; x: 330; y: 14; width: timerPill.x - x - 12; height: 48; size: 36; minSize: 24; wrap: false; align: "left" }
            CaptionText { id: textAreaName; x: 330; y: 58; width: parent.width - 420; height: 78; size: 28 }
            Node {
                id: rectComplete
                x: 330; y: 154; width: parent.width - 420; height: 52
                Node {
                    anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 50; height: 36
                    LobbyEventShopSlider { id: slider; x: -parent.width * 0.25; y: -parent.height * 0.25; width: parent.width * 1.5; height: parent.height * 1.5; readonly property real fitScale: 0.667; scale: fitScale; leastLabel: 24 / fitScale; lobbyEventType: tile.season; updateOnEnable: false }
                }
                Pill { id: completeMark; anchors.centerIn: parent; width: 240; height: 44; color: "#d93f9a3a"; active: false
                    Label { anchors.centerIn: parent; size: 26; color: "white"; wrap: false; term: "LobbyEventCalendar_Complete" } }
                Node { id: progressMark; active: false }
            }
            Pill { id: timerPill; x: parent.width - width - 14; y: 14; width: timer.width + 32; height: 44; color: "#d9ffffff"
                PriceTag { id: timer; anchors.centerIn: parent; icon: "ui_clock"; size: 24 } }
            Sprite { id: btnProgress; x: parent.width - 70; y: parent.height / 2 - 10; width: 52; height: 52; sprite: "sign_down" }
        }
    }
    property Item sliderLobbyEventShop: slider
    property Item textTimer: timer.label
    property Item image: banner
}
