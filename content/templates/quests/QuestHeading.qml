import Orvale

// The top of a quest's popup: the picture of what it restores (or its area's emblem) beside its description.
Node {
    readonly property alias icon: emblem
    readonly property alias description: words

    width: 800
    height: 170

    Sprite { x: -25; y: -25; width: 220; height: 220; sprite: "fx_glow"; color: "#b3ffd76a" }
    Sprite { id: emblem; script: "QuestScrollerCellItemIconView"; width: 170; height: 170 }
    BodyText { id: words; script: "QuestDescText"; x: 200; width: parent.width - x; height: parent.height; align: "left"; size: 40 }
}
