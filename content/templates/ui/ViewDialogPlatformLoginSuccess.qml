import Orvale

Dialog {
    id: popup

    readonly property var textOK: buttonOK.label
    property bool useBackButton: false

    script: "DialogPlatformLoginSuccessPopup"
    closable: false

    BodyText { id: textMsg; width: popup.contentWidth }
    PrimaryButton { id: buttonOK }
}
