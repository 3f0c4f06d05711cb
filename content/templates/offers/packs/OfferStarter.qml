import Orvale

// The starter pack, with the time it has left. The views name the class.
Dialog {
    id: popup

    readonly property Item textRemainTime: timeLeft.label

    titleTerm: "Shop_StarterPack"
    tone: "green"

    Node {
        width: 440; height: 320

        Spinning { anchors.centerIn: parent; width: 460; height: 460; sprite: "fx_rays"; color: "#ffd04a"; period: 40 }
        Sprite { anchors.centerIn: parent; width: 320; height: 320; sprite: "offer_starter" }
        Particles { x: 220; y: 160; rate: 4; loop: true; radius: [120, 120] }
    }
    BodyText { width: popup.contentWidth; size: 38; term: "Offer_StarterPack_Desc" }
    OfferTimeLeft { id: timeLeft }
    OfferCard { id: shopItem }
}
