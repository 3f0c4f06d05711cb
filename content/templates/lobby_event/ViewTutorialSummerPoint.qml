import Orvale

LobbyEventTutorial {
    script: "TutorialSummerPointPopup"
    titleTerm: "TutorialSummerPoint_Title"
    tone: "teal"
    season: "Summer_0"
    steps: [
        { icon: "xiatian_22_jingyanzhi_01", term: "TutorialSummerPoint_Step1" },
        { icon: "ui_clock", term: "TutorialSummerPoint_Step2" },
        { icon: "deco_season_summer", term: "TutorialSummerPoint_Step3" }
    ]
}
