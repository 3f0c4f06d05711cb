import Orvale

// The island's time capsule. Holding the capsule tells what it holds.
Dialog {
    id: popup

    script: "TimeCapsulePopup"
    titleTerm: "Offer_TimeCapsule_Title"
    tone: "wood"

    Node {
        width: 520; height: 360

        Spinning { anchors.centerIn: parent; width: 460; height: 460; sprite: "fx_rays"; color: "#ffe08a"; period: 40; active: goTimeCapsuleOn.active }
        Button {
            id: btnPressing
            script: "PressingButton"
            anchors.centerIn: parent; width: 340; height: 340
            pressScale: 0.96

            Sprite { id: goTimeCapsuleOn; anchors.fill: parent; sprite: "offer_capsule_closed" }
            Sprite { id: goTimeCapsuleOff; anchors.fill: parent; sprite: "offer_capsule_open"; active: false }
        }
        Node {
            id: goInfoItems
            x: 300; y: -10; width: 300; height: 130
            active: false

            Sprite { anchors.fill: parent; sprite: "ui_bubble" }
            CaptionText { anchors.fill: parent; anchors.margins: 16; size: 28; term: "Offer_TimeCapsule_Info" }
        }
    }
    BodyText { width: popup.contentWidth; size: 38; term: goTimeCapsuleOn.active ? "Offer_TimeCapsule_Desc" : "Offer_TimeCapsule_Opened" }
    PrimaryButton { id: btnGetReward; term: "Offer_TimeCapsule_Open" }
    SecondaryButton { id: btnClick; term: "Dialog_OK"; active: false }
}
