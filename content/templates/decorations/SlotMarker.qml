import Orvale

// Invites the player to hold an empty slot.
Node {
    property string initial: "Twinkle"
    property var clips: [{ name: "Twinkle", duration: 2.2, loop: true,
                           tracks: [{ node: sparkle, y: [0, 0.1, 0], scale: [0.9, 1.1, 0.9] }] }]

    script: "Animator"

    Sprite { sprite: "town_slot_marker"; order: -3 }
    Sprite { id: sparkle; y: -0.01; sprite: "decoration_sparkle" }
}
