import Orvale

LobbyEventTutorial {
    script: "TutorialChristmasBoosterPopup"
    titleTerm: "TutorialChristmasBooster_Title"
    tone: "blue"
    season: "Christmas_0"
    steps: [
        { icon: "hud_garden", term: "TutorialChristmasBooster_Step1" },
        { icon: "dongtian_21_jingyanzhi_01", term: "TutorialChristmasBooster_Step2" },
        { icon: "icon_energy", term: "TutorialChristmasBooster_Step3" }
    ]
}
