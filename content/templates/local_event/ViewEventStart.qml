import Orvale

// Announces that an event has opened in town.
Dialog {
    id: popup

    script: "EventStartPopup"
    titleTerm: "UIEventStart_Title"
    tone: "gold"

    Sprite { width: 200; height: 200; sprite: "hud_lemon" }
    BodyText { width: popup.contentWidth; height: 110; valign: "center"; term: "UIEventStart_Desc" }
    PrimaryButton { id: btnStart; script: "ButtonHidePopup"; width: 400; term: "UIEventStart_Go" }
}
