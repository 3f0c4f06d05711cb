import Orvale

// The one who asks for the story's next request, beside the board, with a button to hand it over.
Node {
    id: customer
    script: "EventDialogueQuestCustomer"
    property string localEvent: "CityMan"
    property var arrNeedItems: [slot0, slot1, slot2, slot3]

    width: 1040; height: 240

    Node {
        id: eventDialogueQuestCustomerProfile
        script: "EventDialogueQuestCustomerProfileView"
        x: 10; y: 0; width: 210; height: 240
        clip: true

        Sprite { id: imageIllust; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 300; height: 372; pivot: Qt.point(0.5, 1) }
        Sprite { id: imageProfile; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 190; height: 220 }
    }
    Card {
        x: 210; y: 10; width: parent.width - 220; height: 220
        tone: "cream"

        OutlinedText { id: textTitle; x: 24; y: 12; width: parent.width - 330; height: 50; size: 34; tone: "purple"; wrap: false; align: "left" }
        Label { id: textDevId; active: false }
        HBox {
            x: 20; y: 80
            spacing: 8
            DialogueQuestNeed { id: slot0 }
            DialogueQuestNeed { id: slot1 }
            DialogueQuestNeed { id: slot2 }
            DialogueQuestNeed { id: slot3 }
        }
        Button {
            id: buttonComplete
            name: "dialogueCustomerButton"
            x: parent.width - 290; y: 40; width: 266; height: 140

            Node {
                id: goComplete
                anchors.fill: parent
                Sprite { anchors.fill: parent; sprite: "ui_button_green" }
                OutlinedText { anchors.fill: parent; anchors.margins: 14; anchors.bottomMargin: 24; size: 40; tone: "green"; term: "UIEventDialogue_Complete"; wrap: false }
            }
            Node {
                id: goNotComplete
                anchors.fill: parent
                Sprite { anchors.fill: parent; sprite: "ui_button_grey" }
                OutlinedText { anchors.fill: parent; anchors.margins: 14; anchors.bottomMargin: 24; size: 34; tone: "grey"; term: "UIEventDialogue_NotYet" }
            }
        }
    }
}
