import Orvale

PushButton {
    property string termLogin: "Account_SignIn_Apple"
    property string termAlreadyLogin: "Account_SignOut"

    name: "apple"
    script: "AppleButton"
    tone: "wood"
    width: 356
    height: 104
}
