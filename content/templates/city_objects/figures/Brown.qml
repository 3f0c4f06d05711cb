import Orvale

// The cat, facing left.
Node {
    property real angle: 180
    property var box: [-0.4, 0, 0.4, 0.6]
    property var playSoundDictionary: ({
        Negative: { voice: "sangyin_mao_miao_2" },
        Point: { voice: "sangyin_mao_miao_3" },
        RunBack: { sfx: "xu_mao_paobu_huanxing" }
    })
    property string initial: "Idle"

    function gait(name, duration, stride, bounce) {
        const ahead = [-stride, stride, -stride], behind = [stride, -stride, stride]
        return { name: name, duration: duration, loop: true, tracks: [
            { node: rig, y: [0, bounce, 0, bounce, 0] },
            { node: bluePaw, rotation: ahead }, { node: nearHindLeg, rotation: ahead },
            { node: foreLeg, rotation: behind }, { node: farHindLeg, rotation: behind },
            { node: tail, rotation: [8, -8, 8] }] }
    }
    function gesture(name, duration, tracks, events) {
        return { name: name, duration: duration, next: "Idle", decoration: true, tracks: tracks, events: events || {} }
    }

    property var clips: [
        { name: "Idle", duration: 2.4, loop: true, tracks: [
            { node: tail, rotation: [0, -22, 0] }, { node: head, rotation: [0, 4, 0] }] },
        gait("Walk", 0.6, 24, 0.012),
        gait("Run", 0.3, 50, 0.06),
        gait("RunBack", 0.3, 50, 0.06),
        gesture("Positive", 1.4, [
            { node: head, rotation: [0, -16, 8, -16, 0] }, { node: tail, rotation: [0, 25, -15, 25, 0] }]),
        gesture("Negative", 1.2, [
            { node: rig, scaleY: [1, 1.18, 1.18, 1], scaleX: [1, 0.9, 0.9, 1] }, { node: tail, rotation: [0, 30, 30, 0] }]),
        gesture("Stretch", 2, [
            { node: rig, rotation: [0, 12, 12, 0], scaleX: [1, 1.15, 1.15, 1] },
            { node: bluePaw, rotation: [0, -60, -60, 0] }, { node: foreLeg, rotation: [0, -60, -60, 0] },
            { node: head, rotation: [0, -18, -18, 0] }]),
        gesture("Jumping", 0.9, [{ node: rig, y: [0, 0, 0.35, 0, 0], rotation: [0, -12, 0, 10, 0] }]),
        gesture("Point", 1.6, [
            { node: rig, rotation: [0, -12, -12, -12, 0] }, { node: bluePaw, rotation: [0, -95, -75, -95, 0] }],
            { OnPointEnd: 1.6 })]

    script: "Animator Collider PlaySoundByAnimation AICharModelFacade CameraFollowObj CustomBrown"
    sortGroup: true

    Sprite { sprite: "figure_shadow" }
    Node {
        id: rig

        Sprite { id: tail; sprite: "Brown_tail"; x: 0.2; y: 0.27 }
        Sprite { id: bluePaw; sprite: "Brown_arm"; x: -0.15; y: 0.16 }
        Sprite { id: farHindLeg; sprite: "Brown_leg"; x: 0.09; y: 0.16 }
        Sprite { sprite: "Brown_body"; y: 0.24 }
        Sprite { id: foreLeg; sprite: "Brown_leg"; x: -0.08; y: 0.16 }
        Sprite { id: nearHindLeg; sprite: "Brown_leg"; x: 0.16; y: 0.16 }
        Sprite { id: head; sprite: "Brown_head"; x: -0.17; y: 0.27 }
    }
}
