import Orvale

// A round button with a sign (`sign_*`) or a picture. It answers over a full touch target, however small it is.
Button {
    id: iconButton

    property string tone: "teal"
    property alias icon: buttonIcon.sprite
    property bool greyed: !interactable || waiting
    readonly property alias image: buttonIcon

    width: 104
    height: width * 112 / 104

    Node {
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touchSize)
        height: width
        raycast: true
    }
    Sprite { anchors.fill: parent; sprite: "ui_round_" + (iconButton.greyed ? "grey" : iconButton.tone) }
    Sprite { id: buttonIcon; x: parent.width * 0.19; y: parent.width * 0.17; width: parent.width * 0.62; height: width }
}
