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

        Card {
            required property var modelData

            width: dialog.contentWidth; height: 200

            Sprite { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 140; sprite: modelData.icon }
            BodyText { x: 190; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 220; align: "left"; term: modelData.term }
        }
    }
    PrimaryButton { script: "ButtonHidePopup"; name: "gotIt"; term: "TutorialSeasonPass_OK" }
}
