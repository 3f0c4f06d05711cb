import Orvale

Node {
    // The bluebird circles the tower and is off over the lake, once the first line has told of it.
    Node {
        property int dialogueGroup: 4794000
        property int dialogueIndex: 1
        property real delaySec: 0.01
        property string playedSFX: "xu_lanniao"
        property string triggerStr: "Fly"
        property var clips: [{ name: "Fly", duration: 4, events: { OnAnimateHaptic: 0.3, OnAnimateEnd: 2.6 }, tracks: [
            { node: bluebird, x: [0, -1.6, -0.3, 2, 7], y: [0, 0.5, -0.6, 0.6, 4], scaleX: [1, 1, -1, -1, -1] },
            { node: bluebird, times: [0, 0.05, 0.9, 1], alpha: [0, 1, 1, 0] },
            { node: wing, rotation: Array.from({ length: 41 }, (_, beat) => beat % 2 ? 95 : -25) }] }]

        script: "Animator AnimateByDialogueMazeGardenObj CameraMoveByDialogueObj"
        y: 2.2
        sortGroup: true; order: 5

        Sprite {
            id: bluebird
            sprite: "life_bluebird"; scale: 2.3; opacity: 0

            Sprite { id: wing; sprite: "life_bluebird_wing"; x: -0.03; y: 0.23 }
        }
    }

    // Afterwards it keeps coming back to the hedge.
    Node {
        property var mapAdditionalDatas: [{ key: "MazeBluebirdFly", value: 1 }]
        property var questDatas: [{ questId: 47940, activeQuestType: "IsCleared" }]
        property bool isFaded: true

        script: "ActiveByQuestAndMapAdditionalObj"

        Bird { name: "settledBluebird"; kind: "bluebird"; x: -2.7; y: 0.65 }
    }
}
