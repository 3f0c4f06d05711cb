import Orvale

// The title over one side of the pass's steps, free or paid.
Sprite {
    id: sideTitle

    property string tone
    property alias term: sideLabel.term

    y: 22; width: 300; height: 76
    sprite: "ui_button_" + tone
    borderScale: 0.6

    OutlinedText { id: sideLabel; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; size: 38; tone: sideTitle.tone; maxWidth: parent.width - 30; wrap: false }
}
