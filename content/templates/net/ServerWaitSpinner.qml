import Orvale

// On a button whose tap waits for the town server's answer, while the button stands greyed: the busy sign, small and
// on the button alone.
Pill {
    anchors.centerIn: parent
    width: Math.min(parent.width, parent.height) * 0.78
    height: width
    borderScale: Math.min(1, height / 56)
    color: "#e04a2c1a"

    Spinning { anchors.centerIn: parent; width: parent.width * 0.72; height: width; period: 0.9 }
}
