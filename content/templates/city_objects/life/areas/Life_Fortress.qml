import Orvale

Node {
    // The fort's own cat, asleep in the missing crown. It purrs when tapped.
    AfterQuest {
        quest: 27890

        Node {
            property var box: [-0.6, -0.2, 0.6, 0.8]
            property string triggerValue: "Stir"
            property string playSFX: "xu_mao_fangsong"
            property string initial: "Sleep"
            property var clips: [
                { name: "Sleep", duration: 3, loop: true, tracks: [{ node: cat, scaleY: [1, 1.06, 1] }] },
                { name: "Stir", duration: 1.6, next: "Sleep", events: { TriggerPlaySound: 0 },
                  tracks: [{ node: cat, scaleX: [1, 1.25, 1.25, 0.95, 1], scaleY: [1, 0.85, 0.85, 1.12, 1] }] }]

            name: "fortressCat"
            script: "Animator Collider AnimationInteractionObj PlaySoundOnAnimVisObjible"
            x: 1.4; y: -3.2

            Sprite { id: cat; sprite: "life_sleeping_cat" }
        }
        Node {
            property int group: 2789002
            property var box: [-0.2, -0.2, 0.2, 0.2]

            script: "Collider DialogueOnObjVisible"
            x: 1.4; y: -3.2
        }
    }
}
