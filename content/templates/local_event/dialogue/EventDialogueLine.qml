import Orvale

// A row of the story told by someone: a line in a bubble, a question with its answers, or a request.
Node {
    id: line
    script: "EventDialogueItemView"
    property bool onRight: false
    property real delaySec: 1
    readonly property real bubbleX: onRight ? 20 : 210
    readonly property real bubbleWidth: width - 230
    property var questInfos: [need0, need1, need2, need3]
    property var questCompleteInfos: [done0, done1, done2, done3]
    property var questSelectInfos: [answer0, answer1, answer2]
    property var goBubbleArrowList: [tail]

    width: 1000; height: 260

    Node {
        id: goProfile
        x: line.onRight ? line.width - 190 : 10; y: 4; width: 180; height: 250
        EventDialogueProfile { id: imgProfile; anchors.fill: parent; reverseX: line.onRight }
    }

    Node {
        id: goDefault
        x: line.bubbleX; y: 8; width: line.bubbleWidth; height: line.height - 16
        pivot: Qt.point(0.5, 0.5)

        Sprite { anchors.fill: parent; sprite: "ui_bubble" }
        Sprite {
            id: tail
            x: line.onRight ? parent.width - 14 : -34; y: 40; width: 48; height: 34
            sprite: "ui_bubble_tail"; flipX: !line.onRight; rotation: line.onRight ? -90 : 90
        }
        BodyText {
            id: textDialogue
            x: 36; y: 20; width: parent.width - 72
            height: questInfosPanel.active ? parent.height - 140 : parent.height - 40
            size: 36; minSize: 26; valign: "center"; wrap: true
        }
        HBox {
            id: questInfosPanel
            x: 36; y: parent.height - 116
            spacing: 10; active: false

            Node {
                id: goQuestItems
                width: 380; height: 96
                HBox {
                    spacing: 8
                    EventDialogueNeed { id: done0; width: 90; height: 90 }
                    EventDialogueNeed { id: done1; width: 90; height: 90 }
                    EventDialogueNeed { id: done2; width: 90; height: 90 }
                    EventDialogueNeed { id: done3; width: 90; height: 90 }
                }
            }
        }
    }

    Card {
        id: goQuest
        x: line.bubbleX; y: 8; width: line.bubbleWidth; height: line.height - 16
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
        PrimaryButton {
            id: btnComplete
            name: "dialogueCompleteButton"
            x: parent.width - 310; y: parent.height - 120; width: 286; height: 104
            term: "UIEventDialogue_Complete"
        }
        PushButton {
            id: btnCantComplete
            name: "dialogueCantCompleteButton"
            x: parent.width - 310; y: parent.height - 120; width: 286; height: 104
            tone: "teal"; term: "UIEventDialogue_GoMake"
        }
        // What the request earns for a running season.
        LobbyEventBadges { id: canEarnEventPointsObjView; lobbyEventEarnType: "CityManQuest"; x: parent.width - 212; y: 70 }
        LobbyEventBadges { id: fortressEventPointsObjView; lobbyEventEarnType: "FortressQuest"; x: parent.width - 212; y: 70 }
        // What the request pays.
        EventQuestReward { id: eventQuestReward; x: 24; y: parent.height - 96; width: parent.width - 350; height: 70 }
    }

    Node {
        id: goSelector
        anchors.fill: parent
        pivot: Qt.point(0.5, 0.5)
        active: false

        Sprite {
            id: question
            x: 20; y: 8; width: parent.width - 40; height: parent.height - answers.height - 36
            sprite: "ui_card_cream"
            BodyText { id: textSelectorDialogue; anchors.fill: parent; anchors.margins: 28; size: 38; minSize: 28; valign: "center" }
        }
        VBox {
            id: answers
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            spacing: 20

            EventDialogueAnswer { id: answer0; name: "dialogueAnswer0"; cell: line; width: line.width - 80 }
            EventDialogueAnswer { id: answer1; name: "dialogueAnswer1"; cell: line; width: line.width - 80 }
            EventDialogueAnswer { id: answer2; name: "dialogueAnswer2"; cell: line; width: line.width - 80 }
        }
    }
}
