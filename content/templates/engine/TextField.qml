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
    property int characterLimit: 0
    // Bytes of UTF-8, as the text is sent: typing stops there.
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

    function utf8Length(text) {
        let bytes = 0
        for (let i = 0; i < text.length; ++i) {
            const unit = text.charCodeAt(i)
            if (unit < 0x80) bytes += 1
            else if (unit < 0x800) bytes += 2
            else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.length) { bytes += 4; ++i }
            else bytes += 3
        }
        return bytes
    }

    // What was just typed or pasted lies before the cursor: it gives way, whole characters at a time, until the
    // text fits.
    function keepWithinBytes() {
        if (byteLimit <= 0) return
        while (utf8Length(input.text) > byteLimit && input.cursorPosition > 0) {
            const at = input.cursorPosition
            const low = input.text.charCodeAt(at - 1)
            const width = low >= 0xDC00 && low <= 0xDFFF && at >= 2 ? 2 : 1
            input.remove(at - width, at)
        }
    }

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
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        cursorDelegate: Rectangle { width: 4; color: input.color; visible: input.focus }
        onTextEdited: field.keepWithinBytes()
        onAccepted: field.submits++
    }
}
