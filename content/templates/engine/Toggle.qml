import Orvale

// An invisible switch. Its children bind their look to `isOn`.
Button {
    property bool isOn: false
    property bool radio: false

    script: "Toggle"
}
