import Orvale

Dialog {
    id: pack
    property Component rewardSlot: RewardSlot { width: 190; tone: "gold" }
    readonly property var price: purchase.label

    script: "InterstitialAdsPackPopup"
    titleTerm: "AdsRemovePack_Title"
    tone: "gold"

    Node {
        width: 400; height: 300

        Spinning { anchors.centerIn: parent; width: 420; height: 420; sprite: "fx_rays"; color: "#b3ffc533"; period: 30 }
        Sprite { anchors.centerIn: parent; width: 260; height: 260; sprite: "icon_no_ads" }
    }
    BodyText { width: pack.contentWidth; size: 42; term: "AdsRemovePack_Promise" }
    Well {
        width: rewards.width + 60; height: 246

        HBox { id: rewards; anchors.centerIn: parent; spacing: 26 }
    }
    CaptionText { width: pack.contentWidth; term: "AdsRemovePack_Note" }
    PrimaryButton { id: purchase; width: 440 }
}
