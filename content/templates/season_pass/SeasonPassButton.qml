import Orvale

// The city's way into the season pass, with a mark while something waits there, and the season quests beside it.
LobbyButton {
    id: seasonButton

    name: "seasonPassButton"
    lobbyBtnTutorialType: "Interface"
    script: "StepSeasonButton SeasonPassLobbyIcon"
    icon: "hud_season"
    term: "UISeasonStep_Button"
    // The season may begin while the HUD is away for its story: the button comes back with the HUD.
    active: false

    Node {
        script: "SeasonStepRedBadget"
        anchors.fill: parent

        RedDot { id: target; x: parent.width - 44; y: -6 }
    }
    QuestSeasonButton { x: parent.width + 12; y: 0 }
}
