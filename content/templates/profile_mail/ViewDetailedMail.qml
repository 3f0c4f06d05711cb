import Orvale

Dialog {
    id: dialog

    property var rewardPrefab: "DetailedMailItemView"
    readonly property var takeLabel: take.label

    script: "DetailedMailPopup"
    titleTerm: "MailBox_Title"
    panelWidth: 940

    Node {
        width: dialog.contentWidth
        height: Math.min(items.active ? 1000 : 780, dialog.maxContentHeight)

        Well { id: letterBack; x: 0; y: 0; width: parent.width; height: parent.height - 150 - (items.active ? 220 : 0) }
        ScrollView {
            id: letterScroll
            x: 30; y: 24; width: parent.width - 60; height: letterBack.height - 48
            Node {
                width: letterScroll.width; height: description.height + 24
                BodyText { id: description; width: parent.width; align: "left"; wrap: true }
            }
        }
        Node {
            id: items
            x: 0; y: letterBack.height + 20; width: parent.width; height: 190
            Card { id: itemsBack; anchors.fill: parent }
            ScrollView {
                id: itemScroll
                x: 20; y: 20; width: parent.width - 40; height: 150; horizontal: true
                HBox { id: itemRow; spacing: 16 }
            }
        }
        PrimaryButton { id: take; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 128; width: 400; height: 120 }
    }
}
