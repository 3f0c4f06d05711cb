import Orvale

// How the season pass works, opened from the step popup's question mark.
Dialog {
    id: dialog

    script: "TutorialSeasonPassPopup"
    titleTerm: "TutorialSeasonPass_Title"
    tone: "gold"

    Repeater {
        model: [
            { icon: "icon_season_xp", term: "TutorialSeasonPass_Earn" },
            { icon: "hud_season", term: "TutorialSeasonPass_Unlock" },
            { icon: "Icon_crown", term: "TutorialSeasonPass_Ticket" }
        ]

        // A card takes its height from its sentence, which runs longer in some languages.
        Card {
            required property var modelData

            width: dialog.contentWidth; height: Math.max(200, stepText.height + 56)

            Sprite { x: 28; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140; sprite: modelData.icon }
            BodyText { id: stepText; x: 196; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 232; align: "left"; term: modelData.term }
        }
    }
    PrimaryButton { script: "ButtonHidePopup"; name: "gotIt"; term: "TutorialSeasonPass_OK" }
}
