import Orvale

Dialog {
    id: dialog

    script: "NewProfilePopup"
    titleTerm: "UIProfileNew_Title"

    Node {
        id: singleLayout
        width: dialog.contentWidth; height: 340
        ProfileImageItemView { id: single; anchors.centerIn: parent; width: 320; height: 320 }
    }
    Node {
        id: multipleLayout
        width: dialog.contentWidth; height: 380
        GridBox { id: pictures; anchors.centerIn: parent; columns: 4; spacing: 10; rowSpacing: 10; cellWidth: 176; cellHeight: 176 }
    }
    BodyText { id: description; width: dialog.contentWidth }
    PrimaryButton { id: toEdit; width: 420; height: 118; term: "UIProfileNew_Edit" }
}
