import Orvale

// The desktop's stand-in for an ad: a poster of one of the town's businesses, with a countdown.
Node {
    id: placard
    property bool rewarded: true
    property real progress: 0
    property int secondsLeft: 0
    // From 0 to 1; chooses the poster.
    property real pick: 0
    readonly property var posters: ["Tea", "Boat", "Lemon"]
    readonly property string poster: posters[Math.floor(pick * posters.length)]
    readonly property bool finished: progress >= 1

    script: "AdPlacard"
    name: "adPlacard"
    anchors.fill: parent
    raycast: true

    Rectangle { anchors.fill: parent; color: "#17383f" }

    CaptionText { x: 56; y: 60; size: 36; term: "AdPlacard_Mark"; color: "#d4ebe8" }
    CloseButton { id: adClose; x: parent.width - width - 40; y: 36; tone: "teal" }

    VBox {
        anchors.centerIn: parent
        // On a short screen the poster is drawn smaller, clear of the mark and the close button above it.
        readonly property real fitScale: Math.min(1, (placard.height - 2 * 130) / height)
        scale: fitScale
        spacing: 44
        align: "center"

        Panel {
            width: 920; height: 1130

            Sprite { x: 60; y: 60; width: 800; height: 700; sprite: "ad_poster_" + placard.poster.toLowerCase() }
            HeadingText { x: 60; y: 796; width: 800; height: 90; size: 66; term: "AdPlacard_" + placard.poster + "_Title" }
            BodyText { x: 90; y: 896; width: 740; height: 160; size: 42; term: "AdPlacard_" + placard.poster + "_Text" }
        }
        Node {
            width: 920; height: 190

            VBox {
                anchors.centerIn: parent
                active: !placard.finished
                spacing: 22
                align: "center"

                ProgressBar { width: 760; height: 60; tone: "gold"; value: placard.progress; text: placard.secondsLeft }
                BodyText { color: Theme.cream; term: placard.rewarded ? "AdPlacard_WaitForReward" : "AdPlacard_Wait" }
            }
            PrimaryButton {
                id: adContinue
                anchors.centerIn: parent
                width: 520
                active: placard.finished
                term: placard.rewarded ? "AdPlacard_Collect" : "AdPlacard_Continue"
            }
        }
    }
}
