import Orvale.Engine
import QtQuick

// One line of typed text without a frame. Children lie behind the text.
Node {
    id: field

    property alias text: input.text
    property alias color: input.color
    property alias placeholderTerm: placeholder.term
    readonly property alias placeholderItem: placeholder
    property alias editing: input.focus
    // UTF-16 units, and bytes of UTF-8 as the text is sent: typing stops at either, whole characters at a time, which
    // the component keeps.
    property int characterLimit: 0
    property int byteLimit: 0
    property real size: 40
    property real padding: 28
    property string align: "left"
    property bool interactable: true
    property bool pressed: false

    // Shared with the component.
    property int submits: 0
    property real tapX: 0

    script: "TextField"
    implicitWidth: 600
    implicitHeight: 100
    onTapXChanged: input.cursorPosition = input.positionAt(tapX, input.height / 2)

    // The cursor must not run through the hint: a left-aligned hint steps aside for it, a centred one makes way.
    Label {
        id: placeholder
        anchors { fill: input; leftMargin: input.focus ? 12 : 0 }
        z: 1
        active: input.displayText === "" && !(input.focus && field.align === "center")
        size: field.size
        color: input.color
        opacity: 0.45
        align: field.align
        wrap: false
    }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: field.padding; rightMargin: field.padding }
        z: 1
        clip: true
        color: "#5b3a24"
        font { family: "Quicksand"; bold: true; pixelSize: field.size }
        horizontalAlignment: field.align === "center" ? TextInput.AlignHCenter : TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Rectangle { width: 4; color: input.color; visible: input.focus }
        onAccepted: field.submits++
    }
}
