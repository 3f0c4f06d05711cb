import Orvale

// Christmas's triple pack, while the season takes points, once its quests are done and while a pack is left.
LobbyButton {
    property string shopKey: "ChristmasTriplePack"
    property string lobbyEvent: "Christmas_0"
    readonly property Item textRemainTime: timerLabel
    readonly property Item redDot: dot

    name: "triplePackButton"
    script: "LobbyEventTriplePackButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    timer.active: timerLabel.text !== ""
    icon: "hud_triple_pack"
    term: "Hud_TriplePack"
}
