import Orvale

// Covers an area that is downloaded later; see QuestDialogueOnObjVisible.
Node {
    property string mapArea
    property var box: [-2, -2, 2, 2]

    script: "Collider QuestDialogueOnObjVisible"
}
