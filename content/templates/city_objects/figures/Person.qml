import Orvale

// A townsperson, jointed from the sprites <key>_head, _body, _arm and _leg, and facing left.
// A limb swings forwards with a negative rotation. The leading arm holds the tools.
Node {
    id: person

    property string key
    property real angle: 180
    property var box: [-0.3, 0, 0.3, 1.3]
    property var playSoundDictionary: ({})
    property string initial: "Idle"

    function gait(name, duration, stride, bounce, lean) {
        return { name: name, duration: duration, loop: true, tracks: [
            { node: rig, y: [0, bounce, 0, bounce, 0], rotation: [lean] },
            { node: leadLeg, rotation: [-stride, stride, -stride] },
            { node: rearLeg, rotation: [stride, -stride, stride] },
            { node: leadArm, rotation: [stride, -stride, stride] },
            { node: rearArm, rotation: [-stride, stride, -stride] },
            { node: head, rotation: [2, -2, 2] }] }
    }
    function gesture(name, duration, tracks, events) {
        return { name: name, duration: duration, next: "Idle", decoration: true, tracks: tracks, events: events || {} }
    }
    function holding(tool) { return { node: tool, times: [0, 0.08, 0.92, 1], alpha: [0, 1, 1, 0] } }

    property var clips: [
        { name: "Idle", duration: 2.6, loop: true, tracks: [
            { node: body, scaleY: [1, 1.035, 1] },
            { node: head, y: [0, 0.014, 0], rotation: [0, 1.5, 0] },
            { node: leadArm, rotation: [-6, -10, -6] },
            { node: rearArm, rotation: [6, 10, 6] }] },
        gait("Walk", 0.7, 26, 0.03, 2),
        gait("Run", 0.4, 48, 0.08, 9),
        gait("RunBack", 0.4, 48, 0.08, 9),

        gesture("Talk_A", 1.8, [
            { node: leadArm, rotation: [-6, -70, -50, -78, -55, -6] },
            { node: head, rotation: [0, 5, -3, 5, -2, 0] }]),
        gesture("Positive", 1.3, [
            { node: rig, y: [0, 0.1, 0, 0.1, 0, 0] },
            { node: leadArm, rotation: [-6, -125, -100, -125, -100, -6] },
            { node: rearArm, rotation: [6, 125, 100, 125, 100, 6] },
            { node: head, rotation: [0, -6, 4, -6, 4, 0] }]),
        gesture("Negative", 1.7, [
            { node: head, y: [0, -0.04, -0.04, -0.04, -0.04, 0], rotation: [0, 14, 6, 14, 8, 0] },
            { node: body, scaleY: [1, 0.94, 0.94, 1] },
            { node: leadArm, rotation: [-6, 4, 4, -6] },
            { node: rearArm, rotation: [6, -6, -6, 6] }]),
        gesture("Surprise_A", 1.1, [
            { node: rig, y: [0, 0.18, 0, 0, 0, 0], rotation: [0, -10, -7, -7, -4, 0] },
            { node: leadArm, rotation: [-6, -105, -90, -90, -6] },
            { node: rearArm, rotation: [6, 105, 90, 90, 6] },
            { node: head, scale: [1, 1.12, 1.05, 1.05, 1] }]),
        gesture("Afraid", 1.2, [
            { node: rig, x: [0, 0.02, -0.02, 0.02, -0.02, 0.02, -0.02, 0.02, -0.02, 0], scaleY: [1, 0.93, 0.93, 1] },
            { node: leadArm, rotation: [-6, 30, 30, -6] },
            { node: rearArm, rotation: [6, -55, -55, 6] }]),
        gesture("Cry", 1.8, [
            { node: head, y: [0, -0.03, 0, -0.03, 0, -0.03, 0], rotation: [0, 12, 12, 12, 0] },
            { node: rearArm, rotation: [6, -135, -120, -135, -120, 6] }]),
        gesture("Jumping", 1.3, [
            { node: rig, y: [0, 0, 0.32, 0, 0.26, 0, 0], scaleY: [1, 0.86, 1.08, 0.88, 1.06, 0.92, 1] },
            { node: leadArm, rotation: [-6, 10, -140, -50, -140, -30, -6] },
            { node: rearArm, rotation: [6, -10, 140, 50, 140, 30, 6] }]),
        gesture("LookAround", 2.6, [
            { node: head, times: [0, 0.25, 0.3, 0.65, 0.7, 1], scaleX: [1, 1, -1, -1, 1, 1], rotation: [0, -7, 0, 7, 0, 0] }]),
        gesture("Stretch", 2.2, [
            { node: rig, scaleY: [1, 1.08, 1.08, 1.08, 1], rotation: [0, 0, 5, -5, 0] },
            { node: leadArm, rotation: [-6, -140, -140, -140, -6] },
            { node: rearArm, rotation: [6, 140, 140, 140, 6] }]),
        gesture("Point", 1.4, [{ node: leadArm, rotation: [-6, -100, -95, -100, -6] }], { OnPointEnd: 1.4 }),

        gesture("Broom", 2, [
            holding(broom),
            { node: rig, rotation: [0, 6, 1, 6, 1, 6, 1, 0] },
            { node: leadArm, rotation: [-20, -62, -26, -62, -26, -62, -26, -20] },
            { node: rearArm, rotation: [6, -60, -35, -60, -35, -60, -35, 6] }]),
        gesture("Hammering", 1.8, [
            holding(hammer),
            { node: rig, rotation: [0, -3, 7, -3, 7, -3, 7, 0] },
            { node: leadArm, rotation: [-20, -95, -15, -95, -15, -95, -15, -6] }]),
        gesture("ScissoringDown", 1.8, [
            holding(shears),
            { node: shears, scaleX: [1, 0.4, 1, 0.4, 1, 0.4, 1, 0.4, 1] },
            { node: rig, rotation: [0, 11, 11, 11, 0] },
            { node: leadArm, rotation: [-20, -70, -60, -70, -20] },
            { node: rearArm, rotation: [6, -65, -65, -65, 6] }]),
        gesture("ScissoringUp", 1.8, [
            holding(shears),
            { node: shears, scaleX: [1, 0.4, 1, 0.4, 1, 0.4, 1, 0.4, 1] },
            { node: head, rotation: [0, -10, -10, -10, 0] },
            { node: leadArm, rotation: [-20, -122, -112, -122, -20] }]),
        gesture("WaterPot", 2.2, [
            holding(wateringCan),
            { node: wateringCan, rotation: [20, 70, 105, 98, 105, 20] },
            { node: leadArm, rotation: [-20, -70, -76, -70, -76, -20] }]),

        gesture("DressUp", 0.8, [{ node: rig, scaleX: [1, -1, 1, -1, 1, 0], y: [0, 0.25] }], { OnDressUpEnd: 0.8 }),
        gesture("DressUpEquip", 0.6, [{ node: rig, scaleX: [0, -1, 1], y: [0.25, 0] }], { OnDressUpEquipEnd: 0.6 })]

    script: "Animator Collider PlaySoundByAnimation AICharModelFacade"
    sortGroup: true

    Sprite { sprite: "figure_shadow" }
    Node {
        id: rig

        Node {
            id: leadArm
            x: -0.17; y: 0.57

            Sprite { id: broom; sprite: "figure_broom"; y: -0.24; opacity: 0 }
            Sprite { id: hammer; sprite: "figure_hammer"; y: -0.24; opacity: 0 }
            Sprite { id: shears; sprite: "figure_shears"; y: -0.24; opacity: 0 }
            Sprite { id: wateringCan; sprite: "figure_watering_can"; y: -0.24; opacity: 0 }
            Sprite { sprite: person.key + "_arm" }
        }
        Sprite { id: leadLeg; sprite: person.key + "_leg"; x: -0.07; y: 0.29 }
        Sprite { id: rearLeg; sprite: person.key + "_leg"; x: 0.07; y: 0.29 }
        Sprite { id: body; sprite: person.key + "_body"; y: 0.26 }
        Sprite { id: rearArm; sprite: person.key + "_arm"; x: 0.17; y: 0.57 }
        Sprite { id: head; sprite: person.key + "_head"; y: 0.64 }
    }
}
