import Orvale

PushButton {
    property string termLogin: "Account_SignIn_Facebook"
    property string termAlreadyLogin: "Account_SignOut"

    name: "facebook"
    script: "FacebookButton"
    tone: "blue"
    width: 356
    height: 104
}
