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
        Sprite { anchors.centerIn: parent; width: 520; height: 320; sprite: "offer_mystery_island" }
        IconButton {
            id: btnInfo
            script: "PressingButton"
            x: parent.width - 70; y: 10; width: 84
            tone: "blue"; icon: "sign_info"
        }
    }
    BodyText { width: popup.contentWidth; size: 38; term: "Offer_MysteryIsland_Desc" }
    OfferCard { id: shopItem }
}
