import Orvale.Engine

// An invisible bar. Its children bind their look to `ratio`.
Node {
    property real value: 0
    property real minValue: 0
    property real maxValue: 1
    property bool wholeNumbers: false
    property bool interactable: false
    property bool pressed: false
    readonly property real ratio: maxValue > minValue ? Math.max(0, Math.min(1, (value - minValue) / (maxValue - minValue))) : 0

    script: "Slider"
}
