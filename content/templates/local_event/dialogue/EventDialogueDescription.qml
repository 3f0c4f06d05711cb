import Orvale

// What happens, told by nobody in particular; a request may stand under it.
Node {
    id: description
    script: "EventDialogueItemView"
    property real delaySec: 1
    property var questInfos: [need0, need1, need2, need3]
    property var questCompleteInfos: [done0, done1, done2, done3]

    width: 1000; height: 170

    Node {
        id: goDefault
        x: 40; y: 8; width: parent.width - 80; height: parent.height - 16
        pivot: Qt.point(0.5, 0.5)

        Well { anchors.fill: parent }
        BodyText {
            id: textDialogue
            x: 30; y: 12; width: parent.width - 60
            height: questInfosPanel.active ? parent.height - 120 : parent.height - 24
            size: 34; minSize: 26; valign: "center"; color: Theme.faintInk; wrap: true
        }
        HBox {
            id: questInfosPanel
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 104
            active: false

            HBox {
                id: goQuestItems
                spacing: 8
                EventDialogueNeed { id: done0; width: 90; height: 90 }
                EventDialogueNeed { id: done1; width: 90; height: 90 }
                EventDialogueNeed { id: done2; width: 90; height: 90 }
                EventDialogueNeed { id: done3; width: 90; height: 90 }
            }
        }
    }
    Card {
        id: goQuest
        x: 40; y: 8; width: parent.width - 80; height: parent.height - 16
        pivot: Qt.point(0.5, 0.5)
        tone: "gold"
        active: false

        OutlinedText { id: textQuestDialogue; x: 24; y: 16; width: parent.width - 48; height: 54; size: 36; tone: "gold"; wrap: false }
        HBox {
            x: 22; y: 86
            spacing: 8
            EventDialogueNeed { id: need0; width: 108; height: 108 }
            EventDialogueNeed { id: need1; width: 108; height: 108 }
            EventDialogueNeed { id: need2; width: 108; height: 108 }
            EventDialogueNeed { id: need3; width: 108; height: 108 }
        }
        PrimaryButton { id: btnComplete; name: "dialogueCompleteButton"; x: parent.width - 310; y: parent.height - 120; width: 286; height: 104; term: "UIEventDialogue_Complete" }
        PushButton { id: btnCantComplete; name: "dialogueCantCompleteButton"; x: parent.width - 310; y: parent.height - 120; width: 286; height: 104; tone: "teal"; term: "UIEventDialogue_GoMake" }
        EventQuestReward { id: eventQuestReward; x: 24; y: parent.height - 96; width: parent.width - 350; height: 70 }
    }
}
