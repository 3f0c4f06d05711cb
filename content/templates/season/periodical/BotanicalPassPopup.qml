import Orvale

// The weekly pass of the botanical garden. A view names the script and puts its theme's banners in `header`.
View {
    id: popup

    default property alias header: headerArea.data
    // On a laptop's short screen, drawn smaller, whole, as a dialog is: its band and close button clear of the top HUD.
    readonly property real fitScale: Math.min(1, (height - 2 * Theme.topHudHeight + 40) / (panel.height + 80))

    Scrim {
        Button { name: "outside"; anchors.fill: parent; script: "ButtonHidePopup"; pressScale: 1 }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 1000
        height: 1560
        scale: popup.fitScale

        Card {
            x: 56; y: 104; width: parent.width - 112; height: 240
            tone: "teal"
            Node { id: headerArea; anchors.fill: parent }
        }
        BotanicalPassSlider { x: 60; y: 362; width: parent.width - 220 }
        PassVipMark { x: parent.width - 140; y: 378; width: 80; height: 80 }
        BodyText {
            id: description
            x: 60; y: 482; width: parent.width - 120; height: 150
            valign: "center"
        }
        Well {
            id: strip
            script: "PeriodicalEventPassStepScrollerViewController"
            x: 56; y: 640; width: parent.width - 112; height: 584

            RecycleList {
                id: scroll
                x: 8; y: 12; width: parent.width - 16; height: parent.height - 24
                horizontal: true
            }
            Component { id: rowCell; BotanicalPassRow {} }
        }
        // The ticket's offer takes the row's width that the button leaves, in four lines where a short screen lifts it.
        Node {
            id: offers
            x: 60; y: 1240; width: pay.x - 10 - x; height: 160

            Node {
                id: offerInventory
                anchors.fill: parent
                Sprite { y: 25; width: 110; height: 110; sprite: "shop_botanical_ticket_inventory" }
                CaptionText { x: 116; width: parent.width - x; height: parent.height; term: "Shop_PeriodicalPass_Inventory_Desc"; valign: "center" }
            }
            Node {
                id: offerNormal
                anchors.fill: parent
                Sprite { y: 25; width: 110; height: 110; sprite: "shop_botanical_ticket" }
                CaptionText { x: 116; width: parent.width - x; height: parent.height; term: "Shop_PeriodicalPass_Normal_Desc"; valign: "center" }
            }
            Node {
                id: offerComplete
                anchors.fill: parent
                Sprite { y: 25; width: 110; height: 110; sprite: "shop_botanical_ticket_gold" }
                CaptionText { x: 116; width: parent.width - x; height: parent.height; term: "Shop_PeriodicalPass_Complete_Desc"; valign: "center" }
            }
        }
        PushButton {
            id: pay
            x: parent.width - width - 60; y: 1258; width: 400; height: 124
            tone: "gold"
            term: "UIBotanicalPass_Button"
        }
        HBox {
            x: 60; y: 1416; width: parent.width - 120; height: 120
            spacing: 40
            justify: "center"

            PushButton {
                id: book
                width: 380; height: 112; tone: "teal"; term: "UIBotanicalPass_Book"
                PassGuideHand { x: parent.width * 0.75; y: parent.height * 0.6 }
            }
            PushButton { id: garden; width: 380; height: 112; tone: "green"; term: "UIBotanicalPass_Garden" }
        }
        Node { id: complete; active: false }
        // The season's swaying plant stands on the banner's picture, clear of its title.
        Node { id: objectFx; x: 56 + 24 + 110; y: 104 + 10 + 110 }
        BotanicalPassGuide { id: guide; x: 60; y: 1240; order: 5; active: false }

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 760; tone: "green"; term: "UIBotanicalPass_Title" }
        Trimmings { x: -50; y: -76 }
        CloseButton { id: close; script: "ButtonHidePopup"; x: parent.width - 84; y: -26 }
    }
}
