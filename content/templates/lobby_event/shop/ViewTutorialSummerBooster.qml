import Orvale

LobbyEventTutorial {
    script: "BasePopup"
    titleTerm: "TutorialSummerBooster_Title"
    tone: "gold"
    season: "Summer_0"
    steps: [
        { icon: "hua_xiangrikui_04", term: "TutorialSummerBooster_Step1" },
        { icon: "hud_garden", term: "TutorialSummerBooster_Step2" },
        { icon: "icon_energy", term: "TutorialSummerBooster_Step3" }
    ]
}
