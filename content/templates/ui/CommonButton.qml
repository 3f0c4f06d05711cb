import Orvale

// A button whose colour code sets through ButtonCommon.
PushButton {
    id: common

    property string buttonState: "Green"
    readonly property Item buttonImage: face
    readonly property Item buttonText: label

    script: "ButtonCommon"
    greyed: false

    Sprite { id: imgImage; x: common.width - width - 14; y: 12; width: common.height / 4; height: width; opacity: 0.7 }
}
