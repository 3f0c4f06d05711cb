import Orvale

// How the summer pearl jar works, shown once from its sign in the town.
Dialog {
    id: tutorial

    viewName: "TutorialSummerPiggyBank"
    script: "TutorialSummerPiggyBankPopup"
    titleTerm: "PiggyBank_Tutorial_Title"
    tone: "gold"

    Sprite { width: 360; height: 360; sprite: "pearl_jar_tutorial" }
    BodyText { width: tutorial.contentWidth; term: "PiggyBank_Tutorial_Step1" }
    BodyText { width: tutorial.contentWidth; term: "PiggyBank_Tutorial_Step2" }
    PrimaryButton { name: "done"; script: "ButtonHidePopup"; term: "Dialog_OK" }
}
