import Orvale

// How a rare-plant season goes, in three pictures.
Dialog {
    id: dialog

    script: "TutorialEventPeriodicalStartPopup"
    titleTerm: "TutorialEventPeriodicalStart_Title"
    tone: "green"

    SeasonStep { icon: "hud_plant_pass"; term: "TutorialEventPeriodicalStart_1" }
    SeasonStep { icon: "LittlePass_Prays_xiyouhezi_01"; term: "TutorialEventPeriodicalStart_2" }
    SeasonStep { icon: "hud_plant_book"; term: "TutorialEventPeriodicalStart_3" }
    HBox {
        spacing: 24

        SecondaryButton { name: "gardenOpensButton"; script: "ShowViewButton"; property string opens: "TutorialOpenBotanicalGarden"; property bool hideAll: false; width: 380; height: 110; term: "TutorialEventPeriodicalStart_WhenOpen" }
        PrimaryButton { name: "seasonPassRulesButton"; script: "ShowViewButton"; property string opens: "TutorialEventPeriodical"; property bool hideAll: false; width: 380; height: 110; term: "TutorialEventPeriodicalStart_Rules" }
    }
}
