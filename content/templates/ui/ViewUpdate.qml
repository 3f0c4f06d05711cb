import Orvale

// Not a Dialog: it stays off the view stack, above every popup.
View {
    id: popup

    property bool forced: false
    property var btn_Hides: [later, close]

    script: "UpdatePopup"
    order: 1

    Scrim {}
    Panel {
        id: panel
        anchors.centerIn: parent
        width: 920
        height: rows.y + rows.height + 72

        VBox {
            id: rows
            x: 60; y: 116
            width: 800
            spacing: Theme.gap

            Sprite { sprite: "hud_update"; width: 260; height: 260 }
            BodyText { width: 800; term: popup.forced ? "UpdatePrompt_Required" : "UpdatePrompt_Offered" }
            HBox {
                spacing: Theme.gap

                SecondaryButton { id: later; term: "UpdatePrompt_Later" }
                PrimaryButton { id: buttonUpdate; term: "UpdatePrompt_Update" }
            }
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 730; term: "UpdatePrompt_Title" }
        CloseButton { id: close; x: parent.width - 84; y: -26 }
    }
}
