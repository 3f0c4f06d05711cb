import Orvale

// The winter triple pack, in the months of its sale, once its quests are done and while a pack is left.
LobbyButton {
    property string shopKey: "ChristmasTriplePack"
    readonly property Item textRemainTime: timerLabel
    readonly property Item redDot: dot

    name: "triplePackButton"
    script: "ChristmasTriplePackButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: timerLabel.text !== ""
    icon: "hud_triple_pack"
    term: "Hud_TriplePack"
}
