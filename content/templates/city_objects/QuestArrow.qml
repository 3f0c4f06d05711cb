import Orvale

// Floats over what a quest restores: a star while it is open, a tick and a red dot when it can be completed.
Node {
    id: marker

    property string pin: "marker_pin"
    property string icon: "marker_star"
    property real addedLocalPosY: 0.1
    property var box: [-0.65, 0, 0.65, 1.6]

    script: "Collider QuestArrow"
    mark: true; sortGroup: true; order: 21

    Node {
        id: sign

        property string initial: "Idle"
        property var clips: [
            { name: "Idle", duration: 1.6, loop: true, tracks: [{ node: sign, y: [0, 0.14, 0] }] },
            { name: "Show", duration: 0.55, next: "Idle",
              tracks: [{ node: sign, y: [0.7, 0, 0.08, 0], scaleX: [0, 1.25, 0.94, 1], scaleY: [0, 0.9, 1.06, 1] }] },
            { name: "Hide", duration: 0.35, events: { OnDespawn: 0.35 },
              tracks: [{ node: sign, times: [0, 0.35, 1], scale: [1, 1.2, 0] }] }]

        script: "Animator"

        Sprite { sprite: marker.pin }
        Node {
            id: star
            y: 0.88

            Sprite { id: defaultStar; sprite: marker.icon; width: 80; height: 80 }
            Sprite { id: levelStar; sprite: "icon_xp"; width: 76; height: 76; active: false }
        }
        Node {
            id: redDot
            y: 0.88
            active: false

            Sprite { sprite: "marker_ready" }
            Sprite { sprite: "ui_dot"; x: 0.44; y: 0.44; width: 44; height: 44 }
        }
    }
}
