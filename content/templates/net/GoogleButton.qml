import Orvale

PushButton {
    property string termLogin: "Account_SignIn_Google"
    property string termAlreadyLogin: "Account_SignedIn"

    name: "google"
    script: "GoogleButton"
    tone: "teal"
    width: 356
    height: 104
}
