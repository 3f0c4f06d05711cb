import Orvale

LobbyEventTutorial {
    script: "TutorialChristmasPointPopup"
    titleTerm: "TutorialChristmasPoint_Title"
    tone: "blue"
    season: "Christmas_0"
    steps: [
        { icon: "dongtian_21_jingyanzhi_01", term: "TutorialChristmasPoint_Step1" },
        { icon: "dongtian_21_jingyanzhi_03", term: "TutorialChristmasPoint_Step2" },
        { icon: "deco_season_christmas", term: "TutorialChristmasPoint_Step3" }
    ]
}
