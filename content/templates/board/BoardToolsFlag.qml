import Orvale

// A switch of the developer's board tools, with its name under it.
CheckBox {
    property alias text: flagName.text

    CaptionText { id: flagName; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }
}
