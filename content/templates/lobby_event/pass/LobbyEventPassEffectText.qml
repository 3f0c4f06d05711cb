import Orvale

// A pass event's points floating up where they were earned, beside the season's token, with the crown of the VIP
// pass once it is bought and a mark while the multiplier runs.
Node {
    property string lobbyEvent
    property string token
    property string tone: "green"

    script: "EffectText_LobbyEventPass"
    enabled: false

    Sprite {
        anchors.right: label.left; anchors.verticalCenter: label.verticalCenter
        width: 76; height: 76; sprite: parent.token
    }
    OutlinedText { id: label; anchors.centerIn: parent; size: Theme.headingSize; tone: parent.tone }
    Node {
        script: "LobbyEventPassIsVipView"
        anchors.bottom: label.top; anchors.horizontalCenter: label.horizontalCenter
        width: 48; height: 48
        Sprite { id: goOnVip; anchors.fill: parent; sprite: "Icon_crown" }
        Node { id: goOffVip }
    }
    Pill {
        id: multiple
        active: false
        anchors.left: label.right; anchors.leftMargin: 8; anchors.verticalCenter: label.verticalCenter
        width: multipleText.width + 28; height: 52
        OutlinedText { id: multipleText; anchors.centerIn: parent; size: 30; tone: parent.parent.tone; wrap: false; term: "LobbyEvent_MultipleMark" }
    }
}
