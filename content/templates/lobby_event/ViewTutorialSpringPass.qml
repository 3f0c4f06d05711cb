import Orvale

LobbyEventTutorial {
    script: "TutorialSpringPassPopup"
    titleTerm: "TutorialSpringPass_Title"
    tone: "green"
    season: "Spring_0"
    steps: [
        { icon: "chuntian_22_jingyanzhi_01", term: "TutorialSpringPass_Step1" },
        { icon: "Icon_Book_roll", term: "TutorialSpringPass_Step2" },
        { icon: "deco_season_spring", term: "TutorialSpringPass_Step3" }
    ]
}
