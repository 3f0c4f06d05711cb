import Orvale

// A portrait that stands behind the dialogue's box.
Node {
    id: talker

    // -1 left, 0 centre, 1 right. Portraits are drawn facing left.
    property int side: 0
    property Item box
    property Item nameTag
    readonly property Item speakerName: nameTag.label
    // Rises from behind the box as it fades in: from the side, one at the window's edge was cut by it.
    property var entrance: [0, 60]

    script: "DialogueCharacterView"
    x: box.x + (box.width - width) / 2 + side * 290
    y: box.y - height + 70
    width: 484; height: 593
    active: false

    Node {
        id: figure
        width: parent.width; height: parent.height
        pivot: Qt.point(0.5, 0)

        Sprite { id: portraitSub; anchors.fill: parent; flipX: talker.side < 0 }
        Sprite { id: portrait; anchors.fill: parent; flipX: talker.side < 0 }
        Sprite {
            id: talk

            property string initial: "Pop"
            property var clips: [{ name: "Pop", duration: 0.35, tracks: [{ node: talk, scale: [0, 1.2, 1] }] }]

            script: "Animator"
            // Beside the face, its tail at the corner of the mouth: portraits are drawn facing left, and one on the
            // left is turned to face right.
            x: talker.side < 0 ? parent.width - width - 38 : 38; y: 262
            sprite: "dialogue_speech"; flipX: talker.side < 0
        }
    }
}
