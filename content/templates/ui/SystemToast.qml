import Orvale

// The desktop's stand-in for a phone's own short notice. Like the phone's, it lies above everything the game shows,
// the sheets and the ad's poster that stand in for the phone's own screens too, even one that opens after it, and
// its plate is solid with a light rim, so that it reads the same over a popup's dimming as over the bright town.
Pill {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 220 }
    order: 1000
    width: message.width + 80
    height: message.height + 44
    color: "#f2f2f2"

    Pill {
        anchors { fill: parent; margins: 4 }
        color: "#303030"
    }
    Label { id: message; anchors.centerIn: parent; maxWidth: 880; wrap: true; size: 34; color: "white" }
}
