import Orvale

// A season's how-to: its banner and three steps, each a picture and a sentence.
Dialog {
    id: tutorial

    property string season: ""
    property var steps: []

    tone: "purple"

    Sprite { width: tutorial.contentWidth; height: width * 240 / 840; sprite: "lobby_event_banner_" + tutorial.season }
    Repeater {
        model: tutorial.steps
        Card {
            required property var modelData
            // A longer sentence, as some languages have, makes its card taller rather than run over its edges.
            width: tutorial.contentWidth; height: Math.max(150, stepText.height + 44)
            Sprite { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 110; height: 110; sprite: modelData.icon }
            BodyText { id: stepText; x: 150; width: parent.width - 170; anchors.verticalCenter: parent.verticalCenter; align: "left"; term: modelData.term }
        }
    }
    PrimaryButton { script: "ButtonHidePopup"; term: "Dialog_OK" }
}
