import Orvale

Dialog {
    id: popup

    readonly property var textExp: sliderExp.label

    script: "PlayerLevelPopup"
    titleTerm: "UIPlayerLevel_Title"
    tone: "purple"
    data: Node {
        script: "PlayerLevelMask"
        anchors.fill: parent
        z: -1

        // A second shade over the first while the lesson waits, as far out as the first.
        Scrim { raycast: false }
    }

    Node {
        width: 300; height: 270

        Spinning { anchors.centerIn: parent; width: 440; height: 440; sprite: "fx_rays"; color: "#99ffc533"; period: 20 }
        Sprite {
            id: badge
            anchors.centerIn: parent
            width: 270; height: 270
            sprite: "hud_level"

            OutlinedText { id: textLevel; x: 60; y: 76; width: 150; height: 130; size: 104; tone: "purple"; wrap: false }
        }
        Particles {
            id: confetti
            anchors.centerIn: parent
            autoPlay: false; burst: 44
            sprites: ["fx_confetti", "fx_star"]
            colors: ["#ffd24a", "#b98cf5", "#ff9cc0", "#7fdcff"]
            speed: [500, 1300]; life: [0.8, 1.4]; size: [0.8, 1.6]; gravity: 900
        }
    }
    ProgressBar { id: sliderExp; width: 680; height: 60; tone: "purple" }
    Well {
        id: nextRewards
        width: popup.contentWidth; height: 314

        CaptionText { y: 16; width: parent.width; size: Theme.bodySize; term: "UIPlayerLevel_NextRewards" }
        HBox {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80; spacing: 20

            ItemReward {}
            ItemReward {}
            ItemReward {}
            ItemReward {}
        }
    }
    BodyText { id: textDesc; width: popup.contentWidth; height: 100; valign: "center" }
    PrimaryButton { id: buttonLevelUp; width: 440; term: "UIPlayerLevel_LevelUp" }
}
