import Orvale

// A perched bird that pecks now and then, and flutters up when tapped.
Node {
    id: bird

    property string kind: "robin"
    property var box: [-0.45, -0.2, 0.45, 0.7]
    property string triggerValue: "Startle"
    property string playSFX: "xu_lanniao"
    property string initial: "Perch"
    property var clips: [
        { name: "Perch", duration: 3.7 + Math.abs(x) % 1, loop: true, tracks: [
            { node: body, times: [0, 0.6, 0.65, 0.7, 0.75, 0.8, 1], rotation: [0, 0, 32, 5, 32, 0, 0] }] },
        { name: "Startle", duration: 1.4, next: "Perch", events: { TriggerPlaySound: 0 }, tracks: [
            { node: body, x: [0, -0.4, 0.3, 0], y: [0, 0.9, 0.7, 0] },
            { node: wing, rotation: [0, 85, -15, 85, -15, 85, -15, 85, -15, 85, -15, 85, 0] }] }]

    script: "Animator Collider AnimationInteractionObj PlaySoundOnAnimVisObjible"
    sortGroup: true; order: 1

    Sprite {
        id: body
        sprite: "life_" + bird.kind

        Sprite { id: wing; sprite: "life_" + bird.kind + "_wing"; x: -0.03; y: 0.23 }
    }
}
