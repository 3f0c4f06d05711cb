import Orvale

// The passage to the mystery island. Holding the picture shows the island's decoration.
Dialog {
    id: popup

    script: "MysteryIslandPurchasePopup"
    titleTerm: "Shop_MysteryIsland"
    tone: "teal"

    Node {
        width: 560; height: 340

        Spinning { anchors.centerIn: parent; width: 480; height: 480; sprite: "fx_rays"; color: "#9ee8d8"; period: 40 }
        Button {
            id: btnInfo
            script: "PressingButton"
            anchors.centerIn: parent; width: 520; height: 320
            pressScale: 0.97

            Sprite { anchors.fill: parent; sprite: "offer_mystery_island" }
            Sprite { x: parent.width - 80; y: 6; width: 64; height: 64; sprite: "ui_round_blue"; Sprite { anchors.centerIn: parent; width: 40; height: 40; sprite: "sign_info" } }
        }
    }
    BodyText { width: popup.contentWidth; size: 38; term: "Offer_MysteryIsland_Desc" }
    OfferCard { id: shopItem }
}
