import Orvale

// Stands in for the phone's store, above everything that the game shows.
Node {
    id: sheet
    property string product
    property string price
    property int days
    property bool developer: false
    // After Buy: the store's server is asked, and then says no.
    property bool waiting: false
    property bool declined: false
    readonly property bool asking: !waiting && !declined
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
            CaptionText { term: "Store_Sandbox"; width: form.width; active: !sheet.declined }
            PrimaryButton { name: "storeApprove"; term: "Store_Approve"; width: 520; active: sheet.asking }
            HBox {
                spacing: Theme.gap
                active: sheet.asking

                SecondaryButton { name: "storeCancel"; term: "Text_Cancel" }
                SecondaryButton { name: "storeFail"; active: sheet.developer; term: "Store_Fail" }
            }
            HBox {
                name: "storeWaiting"
                spacing: 18
                active: sheet.waiting

                Spinning { width: 64; height: 64 }
                BodyText { term: "Store_Waiting"; wrap: false }
            }
            BodyText { name: "storeDeclined"; term: "Store_PurchaseFailed"; width: form.width; active: sheet.declined }
            PrimaryButton { name: "storeOk"; term: "Store_Ok"; width: 520; active: sheet.declined }
        }
    }
}
