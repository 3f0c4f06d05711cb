import Orvale

// One answer of a choice, with the one who would say it.
Node {
    id: answerRow
    script: "EventDialogueSelectInfoItemView"
    property Item cell
    property var goUnselectedHideList: [answerProfile, answerText]

    width: 820; height: 200

    Button {
        id: btnSelect
        anchors.fill: parent
        pressScale: 0.97
        // The answers come at the story's end, where the player taps to read on: one takes a tap only once the player
        // has had a moment to read it, as the town's story answers do, so a click at the pace of reading on is no answer.
        settle: 1

        Sprite { id: selectImage; anchors.fill: parent; anchors.margins: 6; sprite: "ui_card_teal" }
        EventDialogueProfile { id: imgProfile; x: 24; y: 12; width: 140; height: 176; showName: false }
        Node { id: answerProfile; x: 24; y: 12; width: 140; height: 176 }
        BodyText {
            id: textDialogue
            x: 180; y: 20; width: parent.width - 210; height: parent.height - 40
            valign: "center"
        }
        Node { id: answerText }
    }
}
