import Orvale

Dialog {
    id: dialog

    property var cellPrefab: "MailBoxItemView"
    property var cellPrefabMain: "MailBoxDetailItemView"
    // The letters in the box, which give it its height: room for four at least, and for all up to the screen's room.
    property int letters: 0

    script: "MailBoxPopup"
    titleTerm: "MailBox_Title"
    panelWidth: 980

    Node {
        width: dialog.contentWidth
        height: Math.min(1180, dialog.maxContentHeight, 232 + 139 * Math.max(4, dialog.letters))

        CaptionText { id: description; x: 0; y: 0; width: parent.width; height: 50; align: "left"; wrap: false; minSize: 24 }
        Well { id: well; x: 0; y: 60; width: parent.width; height: parent.height - 200 }
        RecycleList { id: mails; x: 16; y: 76; width: parent.width - 32; height: well.height - 32; spacing: 8 }
        EmptyState { id: empty; anchors.centerIn: well; icon: "hud_mail"; term: "MailBox_Empty"; active: false }
        PrimaryButton { id: receiveAll; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 124; width: 360; height: 118; term: "MailBox_ReceiveAll" }
    }
}
