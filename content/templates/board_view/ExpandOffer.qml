import Orvale

// Lies over the main board's last row until that is bought.
Node {
    id: offer

    property var clips: [{ name: "Expand", duration: 1.1, tracks: [
        { node: veil, alpha: [1, 0.6, 0] },
        { node: btnBuy, times: [0, 0.2, 0.5, 1], scale: [1, 1.2, 0, 0] }] }]

    script: "ItemContentsView Animator"
    active: false

    Sprite { id: veil; anchors.fill: parent; sprite: "ui_rounded"; color: "#8c4a2c1a" }
    // What the expansion earns for a running season, over its button.
    LobbyEventBadges { id: canEarnEventPointsObjView; lobbyEventEarnType: "ShopPurchase"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 - 112 }
    PushButton { id: btnBuy; anchors.centerIn: parent; width: 440 * label.lift; height: 104; tone: "gold"; icon: "ui_lock"; term: "Board_ExpandOffer" }
}
