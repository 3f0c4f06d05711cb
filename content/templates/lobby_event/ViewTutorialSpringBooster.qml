import Orvale

LobbyEventTutorial {
    script: "TutorialSpringBoosterPopup"
    titleTerm: "TutorialSpringBooster_Title"
    tone: "green"
    season: "Spring_0"
    steps: [
        { icon: "hud_garden", term: "TutorialSpringBooster_Step1" },
        { icon: "chuntian_22_jingyanzhi_01", term: "TutorialSpringBooster_Step2" },
        { icon: "icon_energy", term: "TutorialSpringBooster_Step3" }
    ]
}
