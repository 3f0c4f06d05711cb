import Orvale

LobbyEventTutorial {
    script: "TutorialEasterPassPopup"
    titleTerm: "TutorialEasterPass_Title"
    tone: "gold"
    season: "Easter_0"
    steps: [
        { icon: "fuhuojie_22_jingyanzhi_01", term: "TutorialEasterPass_Step1" },
        { icon: "Icon_Book_roll", term: "TutorialEasterPass_Step2" },
        { icon: "Icon_crown", term: "TutorialEasterPass_Step3" }
    ]
}
