import Orvale

Dialog {
    id: popup

    readonly property var textOK: buttonOK.label

    script: "DialogPopup"
    closable: false

    BodyText { id: textMsg; width: popup.contentWidth }
    PrimaryButton { id: buttonOK }
}
