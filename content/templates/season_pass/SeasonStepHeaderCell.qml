import Orvale

// Above the steps: which side is free and which is the golden ticket's, and the way to the ticket.
Node {
    script: "SeasonStepCellView"
    width: 880
    height: 208

    SideTitle { x: 24; tone: "teal"; term: "UISeasonStep_Free" }
    SideTitle { x: parent.width - width - 24; tone: "gold"; term: "UISeasonStep_Vip" }
    SecondaryButton {
        name: "getTicket"
        script: "SeasonPassPurchaseButton SeasonVipOnOff"
        property bool activeWhenVip: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 108; width: 420; height: 92
        tone: "gold"
        icon: "Icon_crown"
        term: "UISeasonStep_GetTicket"
    }
    BodyText {
        script: "SeasonVipOnOff"
        property bool activeWhenVip: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: 126; width: 600
        term: "UISeasonStep_TicketActive"
    }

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
