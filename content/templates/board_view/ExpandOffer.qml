import Orvale

// Lies over the main board's last row until that is bought.
Node {
    id: offer

    property var clips: [{ name: "Expand", duration: 1.1, tracks: [
        { node: veil, alpha: [1, 0.6, 0] },
        { node: btnBuy, times: [0, 0.2, 0.5, 1], scale: [1, 1.2, 0, 0] }] }]

    // The scale that the board is drawn at, smaller on a short screen. The board sets it.
    property real boardScale: 1
    // The button's caption at its own size, as the button's height gives it.
    readonly property real captionSize: 104 * 0.38
    // On a board drawn smaller the caption would read smaller than the captions of the buttons under the board, which
    // keep their size: the button grows for it, as far as the row holds it.
    readonly property real grow: Math.max(1, Theme.captionSize / (captionSize * boardScale))

    script: "ItemContentsView Animator"
    active: false

    Sprite { id: veil; anchors.fill: parent; sprite: "ui_rounded"; color: "#8c4a2c1a" }
    // What the expansion earns for a running season, over its button.
    LobbyEventBadges { id: canEarnEventPointsObjView; lobbyEventEarnType: "ShopPurchase"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 - 112 }
    PushButton {
        id: btnBuy
        anchors.centerIn: parent
        width: 440 * label.lift * offer.grow
        height: Math.min(offer.height - 12, 104 * offer.grow)
        textSize: offer.captionSize * offer.grow
        tone: "gold"
        icon: "ui_lock"
        term: "Board_ExpandOffer"
    }
}
