import Orvale

// On a story board: opens the story, shows how far it has come, and a red dot while no request is next.
HudButton {
    id: storyButton
    property string localEvent: "CityMan"

    name: "eventDialogueButton" + localEvent
    script: "EventDialogueButton"
    icon: localEvent === "Fortress" ? "hud_fortress" : "hud_city"
    active: false

    Pill {
        anchors.bottom: parent.bottom
        width: parent.width; height: 44
        OutlinedText { id: textProgress; anchors.fill: parent; anchors.margins: 4; size: Theme.captionSize; wrap: false }
    }
    Node {
        name: "dialogueRedBadge" + storyButton.localEvent
        script: "LocalEventDialogueRedBadget"
        property string localEvent: storyButton.localEvent
        x: parent.width - 52; y: 0; width: 52; height: 52
        RedDot {}
    }
}
