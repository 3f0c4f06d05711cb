import Orvale

// Over the entrance of the running local event: a star while it runs, a red dot once it is over and waits for the
// player. A tap leads to its board or its end.
Node {
    id: marker

    property var box: [-0.65, 0, 0.65, 1.6]

    script: "Collider EventEntranceArrow"
    mark: true; sortGroup: true; order: 20

    Node {
        id: sign

        property string initial: "Idle"
        property var clips: [
            { name: "Idle", duration: 1.8, loop: true, tracks: [{ node: sign, y: [0, 0.12, 0], rotation: [0, -2, 0] }] },
            { name: "Show", duration: 0.55, next: "Idle",
              tracks: [{ node: sign, y: [0.7, 0, 0.08, 0], scaleX: [0, 1.25, 0.94, 1], scaleY: [0, 0.9, 1.06, 1] }] },
            { name: "Hide", duration: 0.35, events: { OnDespawn: 0.35 },
              tracks: [{ node: sign, times: [0, 0.35, 1], scale: [1, 1.2, 0] }] }]

        script: "Animator"

        Sprite { name: "Obj_BG"; sprite: "marker_pin_entrance" }
        Node {
            id: objStar
            name: "Obj_Star"
            y: 0.92

            Sprite { name: "Obj_DefaultStar"; sprite: "marker_entrance_star"; width: 72; height: 72 }
            Sprite { name: "Obj_LevelStar"; sprite: "icon_xp"; width: 68; height: 68; active: false }
        }
        Node {
            id: objRedDot
            name: "Obj_RedDot"
            y: 0.92
            active: false

            Sprite { sprite: "ui_dot"; width: 56; height: 56 }
        }
    }
}
