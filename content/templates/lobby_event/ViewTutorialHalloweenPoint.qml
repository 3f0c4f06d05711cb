import Orvale

LobbyEventTutorial {
    script: "TutorialHalloweenPointPopup"
    titleTerm: "TutorialHalloweenPoint_Title"
    season: "Halloween_0"
    steps: [
        { icon: "hud_halloween_point", term: "TutorialHalloweenPoint_Step1" },
        { icon: "wanshengjie_jingyanzhi_01", term: "TutorialHalloweenPoint_Step2" },
        { icon: "hud_halloween_shop", term: "TutorialHalloweenPoint_Step3" }
    ]
}
