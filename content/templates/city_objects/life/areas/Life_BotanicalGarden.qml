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

    // A new decoration brings butterflies to the rare plants' bed, for the rest of the sitting.
    AfterQuest {
        quest: 72660

        Node {
            property string dataType: "BotanicalGarden_Plant_1"
            property string playSFX: "xu_mao_hudie"
            property var box: [-0.5, 0, 0.5, 1]

            script: "ActiveByChangeableObj Collider PlaySoundOnObjEnableVisible"
            x: -6.9; y: 0.7

            Butterflies {}
        }
    }

    // The signboard of the rare-plant seasons, beside their bed: it tells what the next week brings.
    AfterQuest {
        quest: 72660

        Sprite {
            property string viewType: "Notice"

            name: "botanicalSignboard"
            script: "Collider PeriodicalEventInteractionObj"
            sprite: "life_botanical_signboard"; x: -4.3; y: -2.5
        }
    }
}
