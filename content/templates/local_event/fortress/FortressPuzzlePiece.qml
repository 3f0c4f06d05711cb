import Orvale

// One piece of the fortress's picture. It glows once laid; the last one is tapped into place.
Node {
    id: piece

    property string itemType: "baolei_zhenxiang_01"
    property var clips: [
        { name: "Laid", duration: 0.45, events: { OnAnimationEnd: 0.45 },
          tracks: [{ node: body, times: [0, 0.4, 1], scale: [1, 1.18, 1] }] }]

    script: "FortressPuzzleItemView JumpMoveItemView Animator"
    width: 140; height: 140
    pivot: Qt.point(0.5, 0.5)
    active: false

    Node {
        id: body
        anchors.fill: parent
        pivot: Qt.point(0.5, 0.5)

        Sprite { id: goFX; x: -30; y: -30; width: 200; height: 200; sprite: "fx_glow"; color: "#b3ffe27a"; active: false }
        Sprite { anchors.fill: parent; sprite: piece.itemType }
    }
    Button { id: btn; name: "puzzlePiece_" + piece.itemType; anchors.fill: parent; interactable: false }
}
