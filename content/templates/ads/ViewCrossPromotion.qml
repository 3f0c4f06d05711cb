import Orvale

// The banner of the promoted game; tapping it opens the game's page.
Dialog {
    id: popup

    script: "CrossPromotionPopup"
    titleTerm: "CrossPromotion_Title"
    tone: "blue"

    BodyText { width: popup.contentWidth; term: "CrossPromotion_Desc" }
    Button {
        id: buttonMove
        width: 800; height: 400

        Sprite { id: image; anchors.centerIn: parent; sprite: "promo_panel_default" }
    }
    PrimaryButton { script: "ButtonHidePopup"; term: "Dialog_OK" }
}
