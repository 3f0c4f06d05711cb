import Orvale

Dialog {
    id: dialog

    script: "SetProfilePopup"
    titleTerm: "Title_Profile_Edit"
    panelWidth: 980

    Node {
        width: dialog.contentWidth
        height: 330

        ProfileImageItemView { id: bigPicture; x: 0; y: 10; width: 280; height: 280 }
        CaptionText { id: myName; x: 310; y: 10; width: parent.width - 310; height: 44; align: "left"; wrap: false }
        HeadingText { id: nickname; x: 310; y: 56; width: parent.width - 310; height: 64; align: "left"; wrap: false; minSize: 28 }
        InputField { id: nameField; x: 310; y: 140; width: parent.width - 310; height: 110; characterLimit: 15; placeholderTerm: "UIProfile_NamePlaceholder" }
    }
    Node {
        width: dialog.contentWidth
        height: Math.min(860, dialog.maxContentHeight - 500)

        Well { anchors.fill: parent }
        Node {
            id: grid
            property var rowPrefab: "ProfileImageRowItemView"
            property real rowHeight: 170
            script: "ProfileImageScrollerView"
            anchors.fill: parent; anchors.margins: 16
            RecycleList { id: list; anchors.fill: parent; spacing: 10 }
        }
    }
    PrimaryButton { id: edit; width: 380; height: 118; term: "UIProfile_Save" }
}
