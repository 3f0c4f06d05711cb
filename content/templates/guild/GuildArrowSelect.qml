import Orvale

// A value between a left and a right arrow.
Node {
    id: select

    readonly property alias txt_SelectValue: selectValue
    readonly property alias btn_Left: toLeft
    readonly property alias btn_Right: toRight

    width: 440; height: 96

    Well { anchors.fill: parent }
    IconButton { id: toLeft; x: 0; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; icon: "sign_left" }
    // The value takes the room between the arrows, and is never smaller than the captions above it.
    BodyText { id: selectValue; anchors.centerIn: parent; width: parent.width - 208; height: 60; wrap: false; minSize: Theme.captionSize }
    IconButton { id: toRight; x: parent.width - 96; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; icon: "sign_right" }
}
