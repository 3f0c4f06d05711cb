import Orvale

// At which level the botanical garden opens its orders.
Dialog {
    id: dialog

    script: "TutorialOpenBotanicalGardenPopup"
    titleTerm: "TutorialOpenBotanicalGarden_Title"
    tone: "teal"

    Node {
        width: 260; height: 260

        Sprite { anchors.fill: parent; sprite: "season_plant_glow" }
        Sprite { anchors.centerIn: parent; width: 200; height: 200; sprite: "icon_xp" }
        OutlinedText { id: textLevel; anchors.centerIn: parent; size: 76; tone: "purple"; wrap: false }
    }
    BodyText { id: textLevelDesc; width: dialog.contentWidth; wrap: true }
    CaptionText { id: textDescription; width: dialog.contentWidth; wrap: true; term: "TutorialOpenBotanicalGarden_Desc" }
    PrimaryButton { script: "ButtonHidePopup"; width: 360; height: 110; term: "Dialog_OK" }
}
