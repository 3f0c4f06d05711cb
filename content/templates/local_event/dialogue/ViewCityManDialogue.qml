import Orvale

EventDialogue {
    script: "CityManDialoguePopup"
    localEvent: "CityMan"
    titleTerm: "UIEventDialogue_CityManTitle"
    tone: "purple"
}
