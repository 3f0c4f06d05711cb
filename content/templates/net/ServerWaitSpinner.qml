import Orvale

// On a button whose tap waits for the town server's answer, while the button stands greyed.
Spinning {
    anchors.centerIn: parent
    width: Math.min(parent.width, parent.height) * 0.62
    height: width
    period: 0.9
}
