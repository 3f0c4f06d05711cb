import Orvale

// Above the steps: which side is free and which is the VIP pass's.
Node {
    id: header

    property string tone: "green"

    script: "EventPassDefaultItemView"
    width: 880
    height: 120

    SideTitle { x: 24; tone: header.tone; term: "LobbyEventPass_Free" }
    SideTitle { x: parent.width - width - 24; tone: "gold"; term: "LobbyEventPass_Vip" }

    component SideTitle: Sprite {
        id: sideTitle

        property string tone
        property alias term: sideLabel.term

        y: 22; width: 300; height: 76
        sprite: "ui_button_" + tone
        borderScale: 0.6

        OutlinedText { id: sideLabel; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; size: 38; tone: sideTitle.tone; maxWidth: parent.width - 30; wrap: false }
    }
}
