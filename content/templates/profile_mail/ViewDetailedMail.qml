import Orvale

Dialog {
    id: dialog

    property var rewardPrefab: "DetailedMailItemView"
    readonly property var takeLabel: take.label

    script: "DetailedMailPopup"
    titleTerm: "MailBox_Title"
    panelWidth: 940

    Node {
        // Below the letter: its gifts and the button.
        readonly property int footHeight: 150 + (items.active ? 220 : 0)

        width: dialog.contentWidth
        // Tall enough for the whole letter where the screen allows; a longer one scrolls, and its bar says so.
        height: Math.min(Math.max(items.active ? 1000 : 780, letter.height + 48 + footHeight), dialog.maxContentHeight)

        Well { id: letterBack; x: 0; y: 0; width: parent.width; height: parent.height - parent.footHeight }
        ScrollView {
            id: letterScroll
            x: 30; y: 24; width: parent.width - 60; height: letterBack.height - 48
            Node {
                id: letter
                width: letterScroll.width; height: description.height + 24
                BodyText { id: description; width: parent.width; align: "left"; wrap: true }
            }
        }
        ListScrollbar {
            scroller: letterScroll
            autoHide: false
            x: letterBack.width - 22; y: 24; height: letterScroll.height
            active: letter.height > letterScroll.height + 1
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
