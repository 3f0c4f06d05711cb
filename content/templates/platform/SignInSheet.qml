import Orvale

// Stands in for the phone's sign-in, above everything that the game shows.
Node {
    script: "SignInSheet"
    anchors.fill: parent
    // On a short screen the sheet is drawn smaller, whole.
    readonly property real fitScale: Math.min(1, (height - 40) / (form.y + form.height + 72 + 80))
    scale: fitScale

    Scrim {}
    Panel {
        anchors.centerIn: parent
        width: 920
        height: form.y + form.height + 72

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 730; tone: "blue"; term: "SignIn_Title" }
        VBox {
            id: form
            x: 60
            y: 116
            width: 800
            spacing: Theme.gap
            align: "center"

            BodyText { term: "SignIn_Desc"; width: form.width }
            InputField { id: accountName; align: "center"; characterLimit: 16; placeholderTerm: "SignIn_Placeholder" }
            CaptionText { term: "SignIn_Sandbox"; width: form.width }
            HBox {
                spacing: Theme.gap

                SecondaryButton { id: cancel; name: "cancelSignIn"; term: "Text_Cancel" }
                PrimaryButton { id: confirm; name: "confirmSignIn"; term: "SignIn_Confirm" }
            }
        }
    }
}
