import Orvale

Dialog {
    id: dialog

    readonly property var mainLabel: btnClose.label

    script: "SetNicknamePopup"
    titleTerm: "UINameKey_initialTitle"
    closable: false

    BodyText { id: description; width: dialog.contentWidth }
    Node {
        id: inputGroup
        width: dialog.contentWidth; height: 130
        InputField { id: nameField; anchors.centerIn: parent; width: parent.width; characterLimit: 15; placeholderTerm: "UIProfile_NamePlaceholder" }
    }
    VBox {
        id: confirmGroup
        width: dialog.contentWidth; spacing: 10; align: "center"
        Well {
            width: parent.width; height: 120
            HeadingText { id: confirmName; anchors.centerIn: parent; width: parent.width - 40; wrap: false; minSize: 28 }
        }
        CaptionText { id: repeatHint; width: parent.width; term: "UINickname_RepeatHint" }
    }
    CaptionText { id: warning; width: dialog.contentWidth; height: 44; color: Theme.red; active: false }
    HBox {
        spacing: 24; align: "center"
        SecondaryButton { id: back; width: 300; height: 118; term: "Text_Cancel" }
        PrimaryButton {
            id: btnClose
            width: 360; height: 118
            HBox {
                id: costGroup
                anchors.centerIn: parent; anchors.verticalCenterOffset: -8; spacing: 8
                Sprite { width: 64; height: 64; sprite: "icon_diamond" }
                OutlinedText { id: cost; width: 120; height: 64; size: 44; wrap: false; align: "left" }
            }
            OutlinedText { id: freeGroup; anchors.centerIn: parent; width: 300; height: 64; size: 44; term: "UINickname_Free"; wrap: false }
        }
    }
}
