import Orvale

// A button with a caption, an icon, or both. Code reaches them as `label` and `image`.
Button {
    id: pushButton

    property string tone: "green"
    property alias term: buttonLabel.term
    property alias text: buttonLabel.text
    property alias textSize: buttonLabel.size
    property alias icon: buttonIcon.sprite
    // Between the icon and the caption.
    property alias iconSpacing: faceContent.spacing
    property bool greyed: !interactable || waiting
    readonly property alias label: buttonLabel
    readonly property alias image: buttonIcon
    readonly property alias face: buttonFace

    // What a caption leaves clear at each end, inside the face's rim.
    readonly property real captionMargin: 28

    width: 360
    height: 124

    Sprite {
        id: buttonFace
        anchors.fill: parent
        sprite: "ui_button_" + (pushButton.greyed ? "grey" : pushButton.tone)
        borderScale: Math.min(1, pushButton.height / 124)
    }
    HBox {
        id: faceContent
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -pushButton.height / 16
        spacing: 10
        align: "center"

        Sprite { id: buttonIcon; active: sprite !== ""; width: height; height: pushButton.height * 0.56 }
        OutlinedText {
            id: buttonLabel
            size: Math.min(Theme.headingSize, pushButton.height * 0.38)
            tone: pushButton.greyed ? "grey" : pushButton.tone
            maxWidth: pushButton.width - 2 * pushButton.captionMargin - (buttonIcon.sprite !== "" ? buttonIcon.width + faceContent.spacing : 0)
            wrap: false
        }
    }
}
