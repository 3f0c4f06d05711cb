import Orvale

Node {
    AfterQuest { quest: 12070; Butterflies { x: -4.8; y: 2.6 } }

    // In flower once a day, and everyone has something to say about it.
    AfterQuest {
        quest: 12010

        Sprite {
            property string key: "Magnolia"

            name: "Magnolia"
            script: "Collider DialogueInteractionObj"
            sprite: "life_magnolia"; x: 5.7; y: -1.5

            Sprite {
                id: remark

                property string initial: "Bob"
                property var clips: [{ name: "Bob", duration: 1.6, loop: true, tracks: [{ node: remark, y: [0, 0.1, 0] }] }]

                script: "Animator"
                sprite: "dialogue_talk"; x: 0.6; y: 2; mark: true; order: 21
            }
        }
    }
}
