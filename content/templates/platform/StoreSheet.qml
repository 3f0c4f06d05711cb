import Orvale

// Stands in for the phone's store, above everything that the game shows.
Node {
    id: sheet
    property string product
    property string price
    property int days
    property bool developer: false
    anchors.fill: parent

    Scrim {}
    Panel {
        anchors.centerIn: parent
        width: 920
        height: form.y + form.height + 72

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 730; tone: "blue"; term: "Store_Title" }
        VBox {
            id: form
            x: 60
            y: 116
            width: 800
            spacing: Theme.gap
            align: "center"

            BodyText { text: sheet.product; width: form.width }
            BodyText { name: "storePrice"; text: sheet.price; size: 84; width: form.width }
            BodyText { visible: sheet.days > 0; term: sheet.days > 0 ? "Store_Term" + sheet.days : ""; width: form.width }
            CaptionText { term: "Store_Sandbox"; width: form.width }
            PrimaryButton { name: "storeApprove"; term: "Store_Approve"; width: 520 }
            HBox {
                spacing: Theme.gap

                SecondaryButton { name: "storeCancel"; term: "Text_Cancel" }
                SecondaryButton { name: "storeFail"; active: sheet.developer; term: "Store_Fail" }
            }
        }
    }
}
