import Orvale.Engine
import QtQuick

// An invisible button that shrinks while pressed. Its children are its look.
Node {
    property bool interactable: true
    property bool pressed: false
    // Set while it has just come under the last tap, changed or moved there, and takes no quick tap.
    property bool waiting: false
    property real pressScale: 0.93
    // Seconds in sight before a press on it counts.
    property real settle: 0

    script: "Button"
    visualScale: pressed ? pressScale : 1

    Behavior on visualScale {
        NumberAnimation { duration: 90; easing.type: Easing.OutQuad }
    }
}
