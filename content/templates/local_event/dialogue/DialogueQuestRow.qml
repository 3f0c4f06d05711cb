import Orvale

// Above a story board: the customer of the next request, or a note that the story waits for a choice.
Node {
    id: row
    property string board: "CityMan"
    property string localEvent: "CityMan"

    anchors.fill: parent

    Node {
        script: "EventDialogueQuestCustomerViewController"
        property string targetBoard: row.board
        property Component customer: Component { DialogueQuestCustomer { localEvent: row.localEvent } }
        anchors.fill: parent

        property Item customerParent: spot

        Node { id: spot; name: "dialogueCustomer"; x: 20; y: 5; width: parent.width - 40; height: 240 }
    }
    Node {
        script: "EventDialogueQuestSelectableOnOff"
        property string targetBoard: row.board
        property Item marker: choiceMarker
        anchors.fill: parent

        Card {
            id: choiceMarker
            name: "dialogueChoiceMarker"
            x: 40; y: 30; width: parent.width - 80; height: 190
            tone: "teal"; active: false

            Sprite { x: 30; y: 35; width: 120; height: 120; sprite: "sign_question" }
            BodyText { x: 170; y: 20; width: parent.width - 200; height: parent.height - 40; valign: "center"; term: "UIEventDialogue_ChoiceWaits" }
        }
    }
}
