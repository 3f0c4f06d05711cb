import Orvale

LobbyEventTutorial {
    script: "TutorialHalloweenBoosterPopup"
    titleTerm: "TutorialHalloweenBooster_Title"
    tone: "purple"
    season: "Halloween_0"
    steps: [
        { icon: "hud_garden", term: "TutorialHalloweenBooster_Step1" },
        { icon: "wanshengjie_jingyanzhi_01", term: "TutorialHalloweenBooster_Step2" },
        { icon: "icon_energy", term: "TutorialHalloweenBooster_Step3" }
    ]
}
