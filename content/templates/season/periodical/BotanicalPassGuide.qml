import Orvale

// What the popup is showing now and why, with the button that collects everything.
Card {
    script: "PeriodicalEventPassGuideView"
    tone: "cream"
    width: 880
    height: 300
    raycast: true

    Label { id: guideText; x: 36; y: 28; width: parent.width - 72; height: 130; size: Theme.bodySize; color: Theme.ink; wrap: true }
    PrimaryButton { id: receiveAll; anchors.horizontalCenter: parent.horizontalCenter; y: 166; width: 420; term: "UIBotanicalPass_ReceiveAll" }
}
