import Orvale

// One step of an event's pass: the free reward, the step's badge on the rail, the VIP reward.
Node {
    id: row

    property bool grand: false
    property string tone: "green"
    property color tint: Theme.teal
    property color rail: "#c89a62"
    property string eventKey: ""

    script: "EventPassItemView"
    width: 880
    height: 208

    Node {
        id: stepBG
        script: "LobbyEventPassBGView"
        anchors.fill: parent

        Sprite { id: goBGUnlocked; anchors.fill: parent; anchors.margins: 6; sprite: "ui_card_" + row.tone }
        Sprite { id: goBGLocked; anchors.fill: parent; anchors.margins: 6; sprite: "ui_card_grey"; color: "#d8ffffff" }
    }
    Sprite { x: parent.width / 2 - 9; y: -14; width: 18; height: parent.height + 28; sprite: "ui_pill"; color: row.rail }
    LobbyEventPassReward { id: rewardFree; tone: row.tone; x: 24; anchors.verticalCenter: parent.verticalCenter }
    // A grand step's star peeks above its badge, behind it, and leaves its number clear.
    Sprite { active: row.grand; anchors.horizontalCenter: parent.horizontalCenter; y: stepLevelIcon.y - height * 0.6; width: 84; height: 84; sprite: "ui_star" }
    LobbyEventPassLevelIcon { id: stepLevelIcon; tint: row.tint; tone: row.tone; anchors.centerIn: parent }
    LobbyEventPassReward { id: rewardVip; vipSide: true; tone: row.tone; ticket: "lobby_event_pass_ticket_" + row.eventKey; x: parent.width - width - 24; anchors.verticalCenter: parent.verticalCenter }
}
