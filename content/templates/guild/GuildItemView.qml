import Orvale

// One guild in a list; a tap shows it.
Node {
    id: cell

    script: "GuildItemView"
    height: 180

    Card { anchors.fill: parent; anchors.bottomMargin: 12 }
    Button { id: btn_ShowInfo; anchors.fill: parent; anchors.bottomMargin: 12; pressScale: 0.98 }
    GuildLogo { id: logo; x: 20; y: 14; width: 140; height: 140 }
    Label { id: text_Name; x: 184; y: 26; width: cell.width - 420; height: 56; size: 38; bold: true; color: Theme.ink; wrap: false; align: "left" }
    HBox {
        x: 184; y: 94
        spacing: 8
        Sprite { width: 48; height: 48; sprite: "hud_friends" }
        Label { id: text_MemberCnt; width: 160; height: 48; size: 32; color: Theme.ink; wrap: false; align: "left" }
    }
    Pill {
        id: goRequestWait
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter; verticalCenterOffset: -6 }
        width: 200; height: 64
        color: "#e6e5a33c"
        active: false
        Label { anchors.centerIn: parent; width: 180; size: 30; color: "white"; bold: true; wrap: false; term: "UIGuild_RequestWait" }
    }
    readonly property Item image_Logo: logo.picture
    readonly property Item image_LogoBG: logo.badge
}
