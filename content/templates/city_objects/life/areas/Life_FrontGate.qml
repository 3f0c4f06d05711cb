import Orvale

Node {
    // Wren puts her suitcase down when she sees the place, and her cry puts a crow up.
    UntilQuest {
        quest: 200000

        // It rocks on its corner when tapped.
        Node {
            property int dialogueGroup: 200000
            property int dialogueIndex: 2
            property bool isStart: true
            property var box: [-0.3, -0.25, 0.3, 0.3]
            property string triggerValue: "Rock"
            property var clips: [
                { name: "Rock", duration: 0.9, tracks: [
                    { node: caseBody, rotation: [0, -9, 7, -4, 2, 0], y: [0, 0.08, 0, 0.04, 0, 0] }] }]

            name: "suitcase"
            script: "ActiveByDialogueObj Animator Collider AnimationInteractionObj"
            x: -2.75; y: -2.2

            Sprite { id: caseBody; sprite: "life_suitcase" }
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
