import Orvale

// The bar that pops up at the top when a pass event's points grow: the step reached, the bar toward the next one
// with its reward, and the gain.
Node {
    id: passSlider

    property string eventKey
    property string barTone: "green"
    property color tint: Theme.teal

    script: "LoadingSlider_LobbyEventPass"
    width: 760
    height: 210
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: Theme.topHudHeight + 10
    // It only shows the gain: a tap where it stands goes to what lies under it, as the orders' next Give.
    enabled: false

    Node {
        id: panel
        anchors.fill: parent

        Panel { anchors.fill: parent }
        Label { x: 150; y: 20; width: 300; height: 44; size: 34; color: Theme.ink; align: "left"; wrap: false; term: "LobbyEventPass_Title_" + passSlider.eventKey }
        LobbyEventPassLevelIcon { id: levelIconCurrent; x: 24; y: 56; width: 110; height: 110; tint: passSlider.tint; tone: passSlider.barTone }
        ProgressBar { id: slider; x: 150; y: 80; width: 420; height: 56; tone: passSlider.barTone; interactable: false }
        Label { id: textRate; x: 150; y: 140; width: 420; height: 40; size: 30; color: Theme.ink; wrap: false }
        OutlinedText { id: gainText; x: 420; y: 18; width: 150; size: 40; tone: passSlider.barTone; align: "right"; wrap: false }
        RewardIcon { id: uiImageReward; x: 600; y: 50; width: 110; height: 110 }
        LobbyEventPassLevelIcon { id: levelIconAfter; x: 676; y: 128; width: 60; height: 60; tint: passSlider.tint; tone: passSlider.barTone }
        Node {
            script: "LobbyEventPassIsVipView"
            x: 588; y: 40; width: 44; height: 44
            Sprite { id: goOnVip; anchors.fill: parent; sprite: "Icon_crown" }
            Node { id: goOffVip }
        }
    }
}
