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
            width: tutorial.contentWidth; height: 150
            Sprite { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 110; height: 110; sprite: modelData.icon }
            BodyText { x: 150; width: parent.width - 170; anchors.verticalCenter: parent.verticalCenter; align: "left"; term: modelData.term }
        }
    }
    PrimaryButton { script: "ButtonHidePopup"; term: "Dialog_OK" }
}
