import Orvale

Dialog {
    id: dailyGift
    script: "DailyAdsGiftPopup"
    titleTerm: "Ads_DailyGift_Title"
    tone: "purple"
    spacing: 20

    property Component giftCell: ItemSlot { script: "AdGiftCell"; width: 180 }

    Node {
        id: present
        width: 400; height: 270
        script: "Animator"
        property string initial: "Idle"
        property var clips: [
            { name: "Idle", duration: 2.4, loop: true, tracks: [{ node: box, y: [0, 10, 0] }, { node: effect, alpha: [0, 0] }] },
            { name: "View - DailyGift", duration: 1, next: "Idle", tracks: [
                { node: box, rotation: [0, -9, 9, -12, 12, -14, 14, 0], scale: [1, 1.05, 1.15, 1.3] },
                { node: effect, times: [0, 0.4, 1], scale: [0, 0.8, 2], alpha: [0, 0.4, 1] }] }]

        Spinning { anchors.centerIn: parent; width: 380; height: 380; sprite: "fx_rays"; color: "#b3ffc533"; period: 30 }
        Sprite { id: box; anchors.centerIn: parent; width: 270; height: 270; sprite: "shop_gift" }
        Sprite { id: effect; anchors.centerIn: parent; width: 360; height: 360; sprite: "fx_glow" }
    }
    BodyText { width: dailyGift.contentWidth; term: "Ads_DailyGift_Desc" }
    Well {
        width: 680; height: content.height + 56

        GridBox { id: content; anchors.centerIn: parent; columns: 3; spacing: 28; rowSpacing: 20 }
    }
    HBox {
        spacing: 14
        align: "center"

        CaptionText { term: "DailyGift_RenewsIn" }
        PriceTag { id: timer; icon: "ui_clock"; size: Theme.captionSize }
    }
    Node {
        width: 460; height: 124

        PrimaryButton { id: freeButton; anchors.fill: parent; term: "Ads_Free" }
        PushButton { id: videoButton; anchors.fill: parent; tone: "purple"; icon: "sign_play"; term: "Ads_Watch" }
        PushButton { id: grayButton; anchors.fill: parent; greyed: true; term: "Ads_AllGone" }
        Pill {
            x: parent.width - 90; y: -20; width: 116
            color: "#e64a2c1a"

            OutlinedText { id: timesText; anchors.centerIn: parent; size: 34 }
        }
    }
    readonly property var timerText: timer.label
}
