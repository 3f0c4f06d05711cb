import Orvale

// The weekly pass of the botanical garden. A view names the script and puts its theme's banners in `header`.
View {
    id: popup

    default property alias header: headerArea.data
    // The most that the panel may stand, its band and close button clear of the top HUD.
    readonly property real room: height - 2 * Theme.topHudHeight + 40 - 80
    // On a laptop's short screen the banner gives way and the ladder, its bar and the week's line scroll between the
    // band and the ticket's offer, so that the texts keep their size. Shorter still, as a netbook's screen, the panel
    // is drawn smaller, whole, as a dialog is.
    readonly property bool roomy: room >= 1560
    readonly property real fitScale: Math.min(1, room / panel.height)

    Scrim {
        Button { name: "outside"; anchors.fill: parent; script: "ButtonHidePopup"; pressScale: 1 }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 1000
        // Short, as tall as the ladder and its bar need, or as the week's line too: never a line cut in half.
        height: popup.roomy ? 1560 : popup.room >= 1252 ? 1252 : 1100
        scale: popup.fitScale

        ScrollView {
            id: body
            x: 0; y: 104; width: parent.width; height: offers.y - 8 - y
            elastic: false

            Node {
                width: body.width
                height: popup.roomy ? 1120 : description.y + description.height

                Card {
                    x: 56; y: 0; width: parent.width - 112; height: 240
                    tone: "teal"
                    active: popup.roomy
                    Node { id: headerArea; anchors.fill: parent }
                }
                BotanicalPassSlider { id: slider; x: 60; y: popup.roomy ? 258 : 0; width: parent.width - 220 }
                PassVipMark { x: parent.width - 140; y: slider.y + 16; width: 80; height: 80 }
                Well {
                    id: strip
                    script: "PeriodicalEventPassStepScrollerViewController"
                    x: 56; y: popup.roomy ? 536 : slider.y + slider.height + 4; width: parent.width - 112; height: 584

                    RecycleList {
                        id: scroll
                        x: 8; y: 12; width: parent.width - 16; height: parent.height - 24
                        horizontal: true
                    }
                    Component { id: rowCell; BotanicalPassRow {} }
                }
                // Under the banner; under the ladder where the banner has given way.
                BodyText {
                    id: description
                    x: 60; y: popup.roomy ? 378 : strip.y + strip.height + 8; width: parent.width - 120; height: 150
                    valign: "center"
                }
                // The season's swaying plant stands on the banner's picture, clear of its title.
                Node { id: objectFx; x: 56 + 24 + 110; y: 10 + 110; active: popup.roomy }
            }
        }
        // The ticket's offer takes the row's width that the button leaves, out to the panel's rim and beside a ticket no
        // bigger than it must be, so that it says its sentence in three lines.
        Node {
            id: offers
            x: 48; y: panel.height - (popup.roomy ? 320 : 280); width: pay.x - 10 - x; height: popup.roomy ? 160 : 136

            Node {
                id: offerInventory
                anchors.fill: parent
                Sprite { anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; sprite: "shop_botanical_ticket_inventory" }
                CaptionText { x: 94; width: parent.width - x; height: parent.height; term: "Shop_PeriodicalPass_Inventory_Desc"; valign: "center" }
            }
            Node {
                id: offerNormal
                anchors.fill: parent
                Sprite { anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; sprite: "shop_botanical_ticket" }
                CaptionText { x: 94; width: parent.width - x; height: parent.height; term: "Shop_PeriodicalPass_Normal_Desc"; valign: "center" }
            }
            Node {
                id: offerComplete
                anchors.fill: parent
                Sprite { anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88; sprite: "shop_botanical_ticket_gold" }
                CaptionText { x: 94; width: parent.width - x; height: parent.height; term: "Shop_PeriodicalPass_Complete_Desc"; valign: "center" }
            }
        }
        PushButton {
            id: pay
            x: parent.width - width - 48; y: offers.y + (offers.height - height) / 2; width: 400; height: 124
            tone: "gold"
            term: "UIBotanicalPass_Button"
        }
        HBox {
            x: 60; y: panel.height - (popup.roomy ? 144 : 136); width: parent.width - 120; height: 120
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
        BotanicalPassGuide { id: guide; x: 60; y: offers.y; order: 5; active: false }

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 760; tone: "green"; term: "UIBotanicalPass_Title" }
        Trimmings { x: -50; y: -76 }
        CloseButton { id: close; script: "ButtonHidePopup"; x: parent.width - 84; y: -26 }
    }
}
