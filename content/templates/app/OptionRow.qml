import Orvale

// A named option with its switch.
Card {
    property alias icon: picture.sprite
    property alias term: caption.term
    readonly property alias toggle: onOff

    width: 800; height: 124

    Sprite { id: picture; x: 24; y: Math.min(14, (parent.height - height) / 2); width: 88; height: 88 }
    BodyText { id: caption; x: 132; width: parent.width - 340; height: parent.height - 8; align: "left"; valign: "center" }
    Switch { id: onOff; name: "switch"; x: parent.width - width - 24; y: Math.min(10, (parent.height - height) / 2) }
}
