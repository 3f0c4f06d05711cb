import Orvale

// The desktop's stand-in for a phone's own short notice.
Pill {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 220 }
    width: message.width + 80
    height: message.height + 44
    color: "#e6303030"

    Label { id: message; anchors.centerIn: parent; maxWidth: 880; wrap: true; size: 34; color: "white" }
}
