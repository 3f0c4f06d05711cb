import Orvale

Dialog {
    id: popup

    readonly property var textOK: buttonOK.label
    readonly property var textCancel: buttonNO.label

    script: "RequestPopup"
    closable: false

    BodyText { id: textMsg; width: popup.contentWidth }
    HBox {
        spacing: Theme.gap

        SecondaryButton { id: buttonNO }
        PrimaryButton { id: buttonOK }
    }
}
