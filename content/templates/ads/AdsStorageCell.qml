import Orvale

// One offer of the ads storage. The daily gift's row is taller, to list what the gift may hold.
Card {
    id: offer
    // "free", "watch", "open" or "none".
    property string mode: "watch"
    property Component giftCell: ItemSlot { script: "AdGiftCell"; width: 116 }
    readonly property var timerText: countdown.label

    script: "AdsStorageCell"
    width: 840
    height: content.active ? 352 : 220

    Sprite { id: banner; x: 20; y: 18; width: 180; height: 180 }
    Sprite { id: missionIcon; x: 48; y: 44; width: 124; height: 124; active: false }
    HeadingText { id: title; x: 220; y: 24; width: 350; height: 58; size: 42; align: "left"; wrap: false }
    CaptionText { id: description; x: 220; y: 84; width: 350; height: 112; align: "left"; valign: "top"; color: Theme.ink }

    PushButton {
        id: claim
        x: 582; y: status.active || countdown.active ? 34 : 56
        width: 236; height: 104
        tone: offer.mode === "free" ? "green" : offer.mode === "open" ? "teal" : "purple"
        greyed: offer.mode === "none"
        icon: offer.mode === "free" || offer.mode === "open" ? "" : "sign_play"
        term: offer.mode === "free" ? "Ads_Free" : offer.mode === "open" ? "Ads_Open" : "Ads_Watch"
    }
    CaptionText { id: status; x: 582; y: 146; width: 236; height: 46; wrap: false; color: Theme.ink }
    PriceTag { id: countdown; anchors.horizontalCenter: claim.horizontalCenter; y: 148; icon: "ui_clock"; size: 28; active: false }

    HBox { id: content; anchors.horizontalCenter: parent.horizontalCenter; y: 210; spacing: 18; active: false }
}
