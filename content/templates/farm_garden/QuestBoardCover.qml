import Orvale

// The cool-down over a delivered order of a quest board until its next order comes, with the skip that pays for it in
// diamonds or with an ad.
Node {
    id: goRefreshMask
    anchors.fill: parent

    Sprite { anchors.fill: parent; sprite: "ui_card_grey"; raycast: true }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 90; height: 90; sprite: "ui_clock" }
    CaptionText { anchors.horizontalCenter: parent.horizontalCenter; y: 108; width: parent.width - 20; term: "BoardQuest_NextOrder"; align: "center" }
    OutlinedText { id: textRefreshTime; anchors.horizontalCenter: parent.horizontalCenter; y: 146; width: parent.width - 20; height: 50; size: 34; wrap: false }
    Button {
        id: btnRefreshMask
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200; width: 200; height: 70

        Sprite { id: skipOn; anchors.fill: parent; sprite: "ui_button_gold"; borderScale: 0.6 }
        Sprite { id: skipOff; anchors.fill: parent; sprite: "ui_button_grey"; borderScale: 0.6 }
        Sprite { x: 16; y: 16; width: 40; height: 40; sprite: "sign_skip" }
        Node { id: skipJewel; x: 70; y: 8; width: 120; height: 56
            Sprite { x: 6; y: 12; width: 34; height: 34; sprite: "icon_diamond" }
            Label { id: textRefreshMaskCost; x: 42; width: 70; height: 56; size: 32; color: "white"; outline: 3; outlineColor: Theme.edge["gold"]; align: "center"; wrap: false }
        }
        Sprite { id: skipAd; x: 96; y: 12; width: 52; height: 46; sprite: "ui_ad" }
    }
}
