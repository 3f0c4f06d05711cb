import Orvale

Node {
    // Wren puts her suitcase down when she sees the place, and her cry puts a crow up.
    UntilQuest {
        quest: 200000

        Sprite {
            property int dialogueGroup: 200000
            property int dialogueIndex: 2
            property bool isStart: true

            name: "suitcase"
            script: "ActiveByDialogueObj"
            sprite: "life_suitcase"; x: -2.75; y: -2.2
        }
    }
    UntilQuest {
        quest: 200002

        Bird {
            property int dialogueGroup: 200000
            property int dialogueIndex: 2
            property bool isStart: true
            property string triggerStr: "Startle"

            name: "startledCrow"
            script: "AnimateByDialogueObj"
            kind: "crow"; x: 1.3; y: -3.1
        }
    }
    UntilQuest { quest: 200004; Bird { kind: "crow"; x: 2.3; y: -2.7 } }
    AfterQuest { quest: 200000; Butterflies { x: 0.3; y: -1.3 } }
    AfterQuest { quest: 200003; Bird { name: "robin"; x: 0.89; y: 1.58 } }
}
