import Orvale

// A season's decoration stands in its slot in the town while the player decides. The sheet keeps to the bottom, so
// that the slot, which the camera centres above it, stays in view.
View {
    id: view

    property string topUIType: "Empty"
    // The season whose decoration is shown, which gives the sheet its colour.
    property string season: ""
    readonly property string tone: ({ Spring_0: "green", Easter_0: "gold", Summer_0: "teal", Halloween_0: "purple",
                                      Christmas_0: "blue" })[season] || "teal"
    property Item sliderLobbyEventShop: slider
    property Item uiItemLobbyEventShop: cellHolder
    property Item textEffectPos: effectPos
    property Item btnOK: buy
    property Item btnCancel: cancel
    property Item btnOfferCancel: offerCancel
    property Item goTutorial: tutorial

    script: "LobbyEventChangeObjectPopup"
    animation: "slideUp"

    Panel {
        id: panel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 1064; height: body.y + body.height + 56

        VBox {
            id: body
            x: 56; y: 96; width: parent.width - 112
            spacing: 24; align: "center"

            Card {
                id: tutorial
                width: body.width; height: 150
                tone: "gold"
                active: false
                BodyText { id: text_TutorialDesc; anchors.fill: parent; anchors.margins: 20; size: Theme.captionSize; align: "left"; valign: "center" }
            }
            HBox {
                spacing: 40; align: "center"

                // The season's own shop cell is put here.
                Node { id: cellHolder; width: 252; height: 340 }
                VBox {
                    spacing: 24; align: "center"

                    LobbyEventShopSlider { id: slider; width: 520; active: false; lobbyEventType: "Halloween_0"; updateOnEnable: false }
                    PrimaryButton { id: buy; width: 420; term: "LobbyEventChangeObject_Buy"; icon: "sign_tick" }
                    SecondaryButton { id: cancel; width: 420; term: "UIChangeObject_Cancel" }
                    SecondaryButton { id: offerCancel; width: 420; term: "LobbyEventChangeObject_Back"; active: false }
                }
            }
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -48; width: 640; tone: view.tone; term: "LobbyEventChangeObject_Title" }
        Node { id: effectPos; anchors.horizontalCenter: parent.horizontalCenter; y: -120 }
    }
}
