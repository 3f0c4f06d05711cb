import Orvale

// Above the steps: which side is free and which is the golden ticket's, and the way to the ticket.
Node {
    script: "SeasonStepCellView"
    width: 880
    height: 208

    SeasonStepSideTitle { x: 24; tone: "teal"; term: "UISeasonStep_Free" }
    SeasonStepSideTitle { x: parent.width - width - 24; tone: "gold"; term: "UISeasonStep_Vip" }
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
}
