import Orvale

PushButton {
    property string termLogin: "Account_SignIn_Apple"
    property string termAlreadyLogin: "Account_SignOut"
    property string platformTarget: "iOS"

    name: "apple"
    script: "AppleButton PlatformItemView"
    tone: "wood"
    width: 356
    height: 104
}
