import Orvale

// A letter whose gift is taken from the list. `received` greys it once taken.
Node {
    id: row

    property bool received: false
    property string openTerm: "MailBox_Take"

    script: "MailBoxItemView"
    height: 131

    Card { anchors.fill: parent; anchors.bottomMargin: 8; opacity: row.received ? 0.7 : 1 }
    Node {
        x: 18; y: 8; width: 106; height: 106
        Sprite { id: letterIcon; anchors.fill: parent; sprite: "hud_mail"; grey: row.received }
        Sprite { id: mailIcon; anchors.fill: parent; active: false; grey: row.received }
        Sprite { id: shopIcon; anchors.fill: parent; active: false; grey: row.received }
        OutlinedText { id: count; anchors { right: parent.right; bottom: parent.bottom } width: 100; height: 40; size: 30; align: "right"; wrap: false; active: false }
    }
    BodyText { id: title; x: 140; y: 14; width: parent.width - 420; height: 50; align: "left"; wrap: false; minSize: 26 }
    CaptionText { id: duration; x: 140; y: 64; width: parent.width - 420; height: 40; size: 28; align: "left"; wrap: false; active: false }
    PrimaryButton { id: open; x: parent.width - 262; y: 10; width: 240; height: 100; term: row.openTerm }
    RedDot { id: dot; x: 4; y: -6; width: 40; active: false }
}
